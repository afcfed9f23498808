#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <thread>

#include "client/shell/assets/StandaloneCache.h"
#include "client/shell/assets/WebPlayerCache.h"
#include "core/data/Json.h"
#include "core/math/Random.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/platform/Profile.h"
#include "engine/platform/StoredSettings.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/things/Inventory.h"
#include "tests/sandbox/support/SmallWorld.h"

extern char** environ;

namespace pelluna {
namespace {

// A writer runs in a process of its own, which the test kills at a random moment with SIGKILL.
constexpr const char* kWriterVariable = "PELLUNA_KILLED_WRITER";
constexpr const char* kFolderVariable = "PELLUNA_KILLED_FOLDER";
constexpr int kKills = 6;
/// A writer is killed this long after it has begun to write, at random, in milliseconds. A round of the settings takes
/// about a millisecond, a cache copy five and a call of the trade three, so that even the longest of these rounds comes
/// twenty times over within the range and a kill meets any moment of it alike; a longer range only waits longer.
constexpr int kShortestLife = 0;
constexpr int kLongestLife = 100;
constexpr const char* kBegun = "begun";
/// Two writers that share a folder tell themselves apart by a name, and start together when this file appears.
constexpr const char* kNameVariable = "PELLUNA_WRITER_NAME";
constexpr const char* kGo = "go";
constexpr int kSharedRounds = 200;
constexpr int64_t kSmallCache = 400'000;

constexpr int kStartingCoins = 120;
constexpr int kStartingApples = 5;
constexpr int kApplePrice = 5;
constexpr int kAppleSellPrice = 2;
/// What the sandbox pays a player who has run out of coins. It leaves a remainder of 1 when divided by 3, the cost of
/// buying and selling an apple again, so that the test can tell whether the last payment was saved.
constexpr int kPayment = 31;

/// The bytes of a cache copy, which tell by themselves whether they are whole.
Bytes CopyContent(int number) {
  Bytes bytes(static_cast<size_t>(1000 + number * 997 % 50000), static_cast<uint8_t>(number));
  return bytes;
}

std::string CopyName(int number) { return fmt::format("copy-{}.bundle", number); }

/// Records, one byte each and straight to the file, what a writer has been told is done.
void Journal(const std::string& folder, char what) {
  const int file = open(Files::Join(folder, "journal").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (file < 0 || write(file, &what, 1) != 1) std::abort();
  close(file);
}

void WriteSettingsForEver(const std::string& folder) {
  Profile::UseFolder(folder);
  for (int round = StoredSettings::GetInt("Round") + 1;; ++round) {
    StoredSettings::SetInt("Round", round);
    StoredSettings::SetString("Note", std::string(static_cast<size_t>(round % 4000), 'x'));
    StoredSettings::Save();
    if (round % 50 == 0) Files::WriteText(Files::Join(folder, kBegun), "");
  }
}

void FillCachesForEver(const std::string& folder) {
  Profile::UseFolder(folder);
  WebPlayerCache web(true);
  StandaloneCache standalone(true);
  for (int number = Parse::Int(Files::TryReadText(Files::Join(folder, "next")).value_or("0"));; ++number) {
    web.AddToCache(CopyName(number), CopyContent(number));
    standalone.AddToCache(CopyName(number), CopyContent(number));
    Files::WriteText(Files::Join(folder, "next"), std::to_string(number + 1));
    Files::WriteText(Files::Join(folder, kBegun), "");
  }
}

void AwaitGo(const std::string& folder) {
  while (!Files::Exists(Files::Join(folder, kGo))) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

/// As a window would, keeps a setting of its own, and one that both change.
void ShareSettings(const std::string& folder, const std::string& name) {
  Profile::UseFolder(folder);
  StoredSettings::GetInt("Shared");
  AwaitGo(folder);
  for (int round = 1; round <= kSharedRounds; ++round) {
    StoredSettings::SetInt("Round-" + name, round);
    StoredSettings::SetString("Shared", name);
    StoredSettings::Save();
  }
}

/// Fills the cache as a window would, and opens a new window now and then, which tidies the index when it starts.
void ShareCache(const std::string& folder, const std::string& name) {
  Profile::UseFolder(folder);
  AwaitGo(folder);
  std::optional<StandaloneCache> cache;
  for (int number = 0; number < kSharedRounds; ++number) {
    if (number % 10 == 0) cache.emplace(true);
    cache->AddToCache(name + CopyName(number), CopyContent(number));
  }
}

/// The same with a cache so small that each window keeps making room, taking away copies that the other one counts.
void ShareFullCache(const std::string& folder, const std::string& name) {
  Profile::UseFolder(folder);
  AwaitGo(folder);
  std::optional<WebPlayerCache> cache;
  for (int number = 0; number < kSharedRounds; ++number) {
    if (number % 10 == 0) cache.emplace(true, kSmallCache);
    cache->AddToCache(name + CopyName(number), CopyContent(number));
    // The newest copy is the last to make room.
    if (!cache->IsVersionCached(name + CopyName(number))) std::_Exit(1);
  }
}

Ref<PlxRequestMessage> AppleCall(sandbox::Sandbox& server, sandbox::ScriptedPlayer& ada, bool buy) {
  if (buy) {
    const auto offer = New<PlxStoreItem>();
    offer->oid = sandbox::IdOf(server, "offers", "Apple");
    offer->requestedQuantity = 1;
    return New<PlxRequestMessage>(
        PlxPurchaseItemsSvc::kClass, PlxPurchaseItemsSvc::kType,
        New<PlxPurchaseItemsSvc::PlxRequest>(sandbox::IdOf(server, "stores", "Shop"), List{offer}, nullptr, nullptr));
  }
  const PlxOID apple = sandbox::IdOf(server, "items", "Apple");
  const auto item = server.Saved().Of<sandbox::Inventory>(ada.Id()).items.Find(
      [&](const auto& each) { return each->itemID == apple && each->quantity > 0; });
  return New<PlxRequestMessage>(
      PlxSellItemSvc::kClass, PlxSellItemSvc::kType,
      New<PlxSellItemSvc::PlxRequest>(List{New<PlxOIDIntPair>(item ? item->oid : PlxOID(), 1)}));
}

void TradeForEver(const std::string& folder) {
  sandbox::Sandbox server(sandbox::SmallWorld(Files::Join(folder, "world")));
  sandbox::ScriptedPlayer ada(server);
  ada.SignIn("ada", sandbox::kTestPassword);
  const PlxOID coins = sandbox::IdOf(server, "stats", "Coins");
  for (bool buy = true;; buy = !buy) {
    if (sandbox::Coins(server, "ada") < kApplePrice) {
      server.Transact([&] { sandbox::AddToStat(server, ada.Id(), coins, kPayment); });
      Journal(folder, 'p');
    }
    try {
      ada.Ask(AppleCall(server, ada, buy));
      Journal(folder, buy ? 'b' : 's');
      Files::WriteText(Files::Join(folder, kBegun), "");
    } catch (const sandbox::Refusal&) {
    }
  }
}

/// Starts this program again as a writer, with its output thrown away.
pid_t StartWriter(const char* writer, const std::string& folder, const char* name = "") {
  const std::string self = fmt::format("/proc/{}/exe", getpid());
  std::string filter = "--gtest_filter=KillTest.DISABLED_Writer";
  std::vector<char*> arguments = {const_cast<char*>(self.c_str()), filter.data(),
                                  const_cast<char*>("--gtest_also_run_disabled_tests"), nullptr};
  setenv(kWriterVariable, writer, 1);
  setenv(kFolderVariable, folder.c_str(), 1);
  setenv(kNameVariable, name, 1);
  pid_t child = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  unsetenv(kWriterVariable);
  unsetenv(kFolderVariable);
  unsetenv(kNameVariable);
  if (spawned != 0) throw IoError("cannot start a writer: {}", strerror(spawned));
  return child;
}

/// Starts a writer and kills it a while after it has begun. Gives whether it was still writing.
bool RunAndKill(const char* writer, const std::string& folder, int milliseconds) {
  const std::string begun = Files::Join(folder, kBegun);
  Files::Delete(begun);
  const pid_t child = StartWriter(writer, folder);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!Files::Exists(begun) && std::chrono::steady_clock::now() < deadline && waitpid(child, nullptr, WNOHANG) == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// Starts two writers on one folder, lets them go at the same moment and waits for both. Gives whether both ended well.
bool RunTwo(const char* writer, const std::string& folder) {
  const std::string go = Files::Join(folder, kGo);
  Files::Delete(go);
  const pid_t children[] = {StartWriter(writer, folder, "a"), StartWriter(writer, folder, "b")};
  Files::WriteText(go, "");
  bool well = true;
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    well = well && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return well;
}

class KillTest : public testing::Test {
 protected:
  int Life() { return random.Range(kShortestLife, kLongestLife); }

  TemporaryFolder folder;
  Random random{20261228};
};

TEST_F(KillTest, DISABLED_Writer) {
  const std::string writer = std::getenv(kWriterVariable) ? std::getenv(kWriterVariable) : "";
  const std::string where = std::getenv(kFolderVariable) ? std::getenv(kFolderVariable) : "";
  const std::string name = std::getenv(kNameVariable) ? std::getenv(kNameVariable) : "";
  if (writer == "shared settings") return ShareSettings(where, name);
  if (writer == "shared cache") return ShareCache(where, name);
  if (writer == "shared full cache") return ShareFullCache(where, name);
  if (writer == "settings") WriteSettingsForEver(where);
  if (writer == "caches") FillCachesForEver(where);
  if (writer == "trade") TradeForEver(where);
  FAIL() << "no such writer: " << writer;
}

TEST_F(KillTest, SettingsAreWholeAfterAKillAtAnyMoment) {
  int lastRound = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    ASSERT_TRUE(RunAndKill("settings", folder.Path(), Life())) << "the writer ended by itself";
    Profile::UseFolder(folder.Path());
    const std::string path = Files::Join(Profile::SettingsFolder(), "settings.json");
    ASSERT_TRUE(Files::Exists(path));
    const Json values = Json::Parse(Files::ReadText(path));
    const int round = values["Round"].AsInt();
    EXPECT_EQ(values["Note"].AsString().Str(), std::string(static_cast<size_t>(round % 4000), 'x'));
    EXPECT_GT(round, 0);
    EXPECT_GE(round, lastRound);
    lastRound = round;
    EXPECT_FALSE(Files::Exists(path + ".damaged"));
    Profile::UseScratch();
  }
}

TEST_F(KillTest, CacheCopiesAndTheIndexAreWholeAfterAKillAtAnyMoment) {
  for (int kill = 0; kill < kKills; ++kill) {
    ASSERT_TRUE(RunAndKill("caches", folder.Path(), Life())) << "the writer ended by itself";
    Profile::UseFolder(folder.Path());
    const int written = Parse::Int(Files::TryReadText(Files::Join(folder.Path(), "next")).value_or("0"));
    EXPECT_GT(written, 0);
    WebPlayerCache web(true);
    StandaloneCache standalone(true);
    const std::string webFolder = Files::Join(Profile::DataFolder(), "AppCache");
    const std::string standaloneFolder = Profile::CacheFolder() + "/Cache";
    for (int number = 0; number < written + 1; ++number) {
      for (const auto& [cache, copies] : {std::pair<ICaching*, std::string>(&web, webFolder),
                                          std::pair<ICaching*, std::string>(&standalone, standaloneFolder)}) {
        if (!cache->IsVersionCached(CopyName(number))) continue;
        EXPECT_EQ(Files::ReadBytes(Files::Join(copies, CopyName(number))), CopyContent(number)) << CopyName(number);
      }
    }
    // Every line of the index names a copy and a time.
    for (const String& line : Text::Lines(Files::ReadText(standaloneFolder + "/Index.txt"))) {
      const List<String> parts = Text::Split(line.View(), ' ');
      ASSERT_EQ(parts.Count(), 2) << line.Str();
      EXPECT_TRUE(Files::Exists(Files::Join(standaloneFolder, parts[0].Str()))) << line.Str();
      EXPECT_TRUE(Parse::TryInt64(parts[1].View())) << line.Str();
    }
    Profile::UseScratch();
  }
}

TEST_F(KillTest, TwoClientsOnOneProfileKeepEachOthersSettings) {
  ASSERT_TRUE(RunTwo("shared settings", folder.Path()));
  Profile::UseFolder(folder.Path());
  const Json values = Json::Parse(Files::ReadText(Files::Join(Profile::SettingsFolder(), "settings.json")));
  EXPECT_EQ(values["Round-a"].AsInt(), kSharedRounds);
  EXPECT_EQ(values["Round-b"].AsInt(), kSharedRounds);
  EXPECT_TRUE(values["Shared"].AsString() == "a" || values["Shared"].AsString() == "b");
  Profile::UseScratch();
}

TEST_F(KillTest, TwoClientsOnOneProfileLoseNoLineOfTheCacheIndex) {
  ASSERT_TRUE(RunTwo("shared cache", folder.Path()));
  Profile::UseFolder(folder.Path());
  const std::string copies = Profile::CacheFolder() + "/Cache";
  std::set<std::string> indexed;
  for (const String& line : Text::Lines(Files::ReadText(copies + "/Index.txt")))
    indexed.insert(Text::Split(line.View(), ' ')[0].Str());
  int unindexed = 0;
  for (const char* name : {"a", "b"}) {
    for (int number = 0; number < kSharedRounds; ++number) {
      const std::string copy = name + CopyName(number);
      EXPECT_EQ(Files::ReadBytes(Files::Join(copies, copy)), CopyContent(number)) << copy;
      unindexed += indexed.contains(copy) ? 0 : 1;
    }
  }
  EXPECT_EQ(unindexed, 0) << "copies on disk that the index does not know";
  Profile::UseScratch();
}

TEST_F(KillTest, TwoClientsOnOneProfileMakeRoomInTheCacheTogether) {
  ASSERT_TRUE(RunTwo("shared full cache", folder.Path())) << "a window lost its cache or a copy it had just added";
}

TEST_F(KillTest, TheSavedWorldKeepsEveryAnsweredCallAndNoHalfOfOne) {
  for (int kill = 0; kill < kKills; ++kill) {
    ASSERT_TRUE(RunAndKill("trade", folder.Path(), Life())) << "the writer ended by itself";
    const std::string journal = Files::TryReadText(Files::Join(folder.Path(), "journal")).value_or("");
    const auto answered = [&](char what) { return static_cast<int>(std::count(journal.begin(), journal.end(), what)); };

    sandbox::Sandbox server(sandbox::SmallWorld(Files::Join(folder.Path(), "world")));
    const int coins = sandbox::Coins(server, "ada");
    const int apples = sandbox::Owned(server, "ada", "Apple");
    // Each purchase costs 5 coins for an apple and each sale gives 2 for one, all or nothing, so with the payments the
    // two counts follow from the holdings; a call that was half saved leaves no whole number.
    const int gained = apples - kStartingApples;
    const auto spentWith = [&](int payments) {
      return kStartingCoins + kPayment * payments - coins - kAppleSellPrice * gained;
    };
    const int paid =
        spentWith(answered('p')) % (kApplePrice - kAppleSellPrice) == 0 ? answered('p') : answered('p') + 1;
    const int spent = spentWith(paid);
    ASSERT_EQ(spent % (kApplePrice - kAppleSellPrice), 0) << coins << " coins, " << apples << " apples";
    const int bought = spent / (kApplePrice - kAppleSellPrice);
    const int sold = bought - gained;
    // The call in flight at the kill may have been saved without its answer having arrived.
    EXPECT_GE(bought, answered('b'));
    EXPECT_LE(bought, answered('b') + 1);
    EXPECT_GE(sold, answered('s'));
    EXPECT_LE(sold, answered('s') + 1);
    if (bought > answered('b')) Journal(folder.Path(), 'b');
    if (sold > answered('s')) Journal(folder.Path(), 's');
    if (paid > answered('p')) Journal(folder.Path(), 'p');
  }
  EXPECT_GT(Files::ReadText(Files::Join(folder.Path(), "journal")).size(), static_cast<size_t>(kKills));
}

}  // namespace
}  // namespace pelluna
