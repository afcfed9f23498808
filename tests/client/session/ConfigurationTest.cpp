/*
 * Checks how the client settles what it runs with: the server revision that fits a version label,
 * the source of the server configuration, JSON settings, the device password and analytics events.
 * Loads are promises, so the tests run frames until they settle and read the value afterwards. The
 * configuration folder and the mounted resources are set through static calls, so a test puts its
 * own in place before it loads, and the timeout test unmounts its bundle at the end.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <thread>

#include "client/session/AnalyticsUtility.h"
#include "client/session/DevicePassword.h"
#include "client/session/SessionManager.h"
#include "client/session/configuration/ServerConfig.h"
#include "client/session/settings/STTSettings.h"
#include "client/session/settings/quests/CollectionSettings.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "core/text/Parse.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/platform/AnalyticsFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Profile.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

TEST(VersionConfiguration, TakesTheMostExactRevision) {
  // A longer fitting revision beats a shorter one, and parts count as a whole: "2.5.1" does not
  // fit "2.5.10", which goes to "2" at index 2 although "default" stands before it. Of two equal
  // revisions the first is taken.
  const struct {
    const char* label;
    List<String> revisions;
    // Index into revisions, or -1 when the match is an entry that is not in the list.
    int chosen;
  } cases[] = {
      {"2.5.1-beta", {"2.5.1", "2.5.1-beta"}, 1},
      {"2.5.1-beta", {"2.5", "2.5.1", "default"}, 1},
      {"2.5.1-beta", {"2", "2.5", "2.5"}, 1},
      {"2.5.1", {"2.5.1", "2.5.1-"}, 1},
      {"2.5.10", {"2.5.1", "default", "2"}, 2},
      {"3.0.0", {"2", "default"}, 1},
      {"", {"", "default"}, 1},
      {"3.0.0", {"2"}, -1},
  };
  for (const auto& [label, revisions, chosen] : cases) {
    const auto configuration = New<VersionConfiguration>();
    for (const String& revision : revisions) {
      configuration->revisions.Add(New<RevisionWrapper>());
      configuration->revisions.Last()->revision = revision;
    }
    const auto match = configuration->Match(label);
    EXPECT_EQ(configuration->revisions.IndexOf(match), chosen) << label;
    // The match is dereferenced in the -1 case too, so Match has to return an entry even when no
    // revision fits.
    EXPECT_EQ(match->servers.Count(), 1) << "An entry without servers gets the built-in endpoint";
  }
}

TEST(ServerConfig, ReadsTheChosenFolderFirstAndSurvivesABrokenFile) {
  const auto load = [] {
    const auto loading = ServerConfig::Load();
    EXPECT_TRUE(RunUntil([&] { return !loading.IsPending(); }));
    return loading.Value()->Match("")->servers.First();
  };
  const auto write = [](const std::string& folder, int port) {
    Files::WriteText(Files::Join(folder, "ServerConfig.json"),
                     fmt::format(R"({{"revisions": [{{"revision": "default", "Servers": [{{"port": {}}}]}}]}})", port));
  };
  const TemporaryFolder chosen;
  ServerConfig::SetFolder(chosen.Path());
  write(Profile::DataFolder(), 1);
  // The chosen folder is still empty here, so the data folder's port 1 is read; once both hold a
  // file, the chosen one's 2 wins.
  EXPECT_EQ(load()->port, 1);
  write(chosen.Path(), 2);
  EXPECT_EQ(load()->port, 2);
  // The text breaks off inside its object and cannot be parsed, yet the load must still resolve
  // with a server to look at.
  Files::WriteText(Files::Join(chosen.Path(), "ServerConfig.json"), "{");
  EXPECT_TRUE(load()->url.IsEmpty());
}

/// A port on which connections are made but never answered.
class SilentServer {
 public:
  // Port 0 lets the system pick a free port, and getsockname reads back which one, in network byte
  // order. Nothing calls accept, but the kernel completes connections into the backlog, so a
  // client connects and then waits for bytes that do not come.
  SilentServer() {
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof local;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&local), size), 0);
    listen(listener, 4);
    getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);
    port = ntohs(local.sin_port);
  }
  ~SilentServer() { close(listener); }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
};

TEST(ServerConfig, AnEndpointThatNeverAnswersGivesWayToTheBuiltInConfiguration) {
  const SilentServer endpoint;
  const TemporaryFolder empty;
  ServerConfig::SetFolder(empty.Path());
  const auto resources = New<Bundle>();
  const auto add = [&](std::string path, std::string text) {
    // The text is captured by value because the reader can run after add has returned.
    resources->Add(std::move(path), [text] { return Bytes(text.begin(), text.end()); });
  };
  add("resources/ConfigurationEndpoint.txt", fmt::format("http://127.0.0.1:{}/ServerConfig.json", endpoint.port));
  add("resources/DefaultServerConfig.json", R"({"revisions": [{"revision": "default", "Servers": [{"port": 7}]}]})");
  Resources::Mount(resources);
  // The endpoint resource holds no query, so the question mark shows that Address adds one.
  ASSERT_TRUE(ServerConfig::Address().Contains("?")) << ServerConfig::Address().Str();

  // The transfer's limit is in real time.
  const auto start = std::chrono::steady_clock::now();
  const auto waited = [&] { return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count(); };
  const auto loading = ServerConfig::Load();
  // Three times the limit bounds the loop, so that a load that hangs fails the test instead of
  // stalling it.
  while (loading.IsPending() && waited() < 3 * ServerConfig::kTimeoutSeconds) {
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(loading.IsPending());
  // The lower bound shows that the load waited for the silent endpoint instead of failing at once,
  // with one second of slack.
  EXPECT_GE(waited(), ServerConfig::kTimeoutSeconds - 1);
  EXPECT_EQ(loading.Value()->Match("")->servers.First()->port, 7);
  Resources::Mount(nullptr);
}

TEST(Settings, ReadTheirBasesAndNestedRecords) {
  const auto settings =
      FromJson<Ref<CollectionSettings>>(R"({"ItemName": "Shell", "Units": "m", "spawnPoint": {"z": 250},
      "destinations": [{"type": "Zone", "position": {"x": 1.5}}]})");
  EXPECT_EQ(settings->ItemName, "Shell");
  // Keys are matched by case: "Units" does not reach units, which keeps "cm".
  EXPECT_EQ(settings->units, "cm");
  EXPECT_EQ(settings->spawnPoint->z, 250);
  EXPECT_EQ(settings->destinations[0]->position.x, 1.5f);
}

TEST(Settings, AFeatureIsOnWhenItIsUnlockedForThisPlatform) {
  const auto isOn = [](const char* text) { return SessionManager::GetSettings(FromJson<Ref<STTSettings>>(text)); };
  EXPECT_TRUE(isOn(R"({"supportedPlatforms": ["Linux"], "locked": false})"));
  // Without "locked" the feature counts as locked. The platform's name must match in case as well,
  // so "linux" below does not turn it on.
  EXPECT_FALSE(isOn(R"({"supportedPlatforms": ["Linux"]})"));
  EXPECT_FALSE(isOn(R"({"supportedPlatforms": ["linux"], "locked": false})"));
}

TEST(DevicePassword, LastsAndDoesNotFollowFromTheDeviceId) {
  const String id = Device::UniqueId();
  const String password = DevicePassword();
  EXPECT_TRUE(Parse::TryInt(password));
  EXPECT_EQ(DevicePassword(), password);

  // The password hangs on this stored secret and not on the id: with the secret gone, the id stays
  // and the password changes.
  ASSERT_TRUE(Files::Delete(Files::Join(Profile::DataFolder(), "device-secret")));
  EXPECT_EQ(Device::UniqueId(), id);
  EXPECT_NE(DevicePassword(), password);
}

TEST(AnalyticsUtility, EventsCarryThePlayerLast) {
  AnalyticsUtility::SetUserId(7);
  AnalyticsUtility::Timing(2, "Load", 2);
  AnalyticsUtility::UnloadUI("PetSHOP(Clone)", 1.5f);
  const auto events = AnalyticsFile::Read();
  // Two calls leave one event, because this Timing call writes none. In the other the "(Clone)"
  // suffix is cut off, and "PetSHOP" yields the type "Shop".
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["parameters"].ToString(), R"({"Name":"PetSHOP","Type":"Shop","floatDuration":1.5,"userOID":7})");
}

TEST(AnalyticsUtility, ASectionThatCannotBeReadLeavesTheOthers) {
  EXPECT_TRUE(AnalyticsUtility::RetreiveSystemInformation().Contains(
      "MB]\n\nGraphics[Failed to retrieve]\n\nStorage[DataPath: "));
}

}  // namespace
}  // namespace pelluna
