/*
 * Checks where the platform services keep their data and what of it survives a restart. The
 * Desktop fixture points the environment at a temporary home before it switches the profile, and
 * its destructor goes back to the scratch profile that the plain tests run in. Changes to the
 * settings reach their file in a frame or in Reset::All, after which the services read it anew.
 * The browser and deep link tests look at what is let through to the system and what comes in from
 * it.
 */
#include "engine/platform/Profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/async/Scheduler.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "engine/platform/AnalyticsFile.h"
#include "engine/platform/Browser.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/Device.h"
#include "engine/platform/PictureGallery.h"
#include "engine/platform/StoredSettings.h"

namespace pelluna {
namespace {

/// The desktop profile in an empty home that has no keyring. Reset::All stands for a restart.
class Desktop : public testing::Test {
 protected:
  // The variables must be set before UseDesktop. The XDG rules have a relative path ignored, so
  // the data folder falls back to .local/share in the home, and a bus address without a socket
  // behind it leaves no keyring to reach.
  Desktop() {
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_CACHE_HOME", home.PathOf("elsewhere").c_str(), 1);
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home.PathOf("no-bus")).c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("PELLUNA_HOME");
    Profile::UseDesktop();
  }
  ~Desktop() override { Profile::UseScratch(); }

  TemporaryFolder home;
};

TEST_F(Desktop, FoldersFollowTheXdgRules) {
  EXPECT_EQ(Profile::CacheFolder(), home.PathOf("elsewhere/pelluna"));
  EXPECT_EQ(Profile::DataFolder(), home.PathOf(".local/share/pelluna"));
  Files::WriteText(home.PathOf(".config/user-dirs.dirs"), "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  // The name cannot lead out of the folder: "../" turns into "_._". The {0} takes a number, 1 for
  // the first picture and 2 for the second, so the first is not overwritten.
  EXPECT_EQ(PictureGallery::Save("Pets", "../Rex{0}.png", Bytes{1}), home.PathOf("Bilder/Pets/_._Rex1.png"));
  EXPECT_EQ(PictureGallery::Save("Pets", "../Rex{0}.png", Bytes{2}), home.PathOf("Bilder/Pets/_._Rex2.png"));
}

TEST_F(Desktop, SettingsAndTheDeviceIdOutliveARestart) {
  const String id = Device::UniqueId();
  StoredSettings::SetInt("HasRated", 1);
  Scheduler::RunFrame();
  EXPECT_TRUE(Files::Exists(home.PathOf(".config/pelluna/settings.json")));
  // No frame runs after these two, so it is the reset that has to write them.
  StoredSettings::SetFloat("Music", 1);
  StoredSettings::SetString("Server", "7");
  Reset::All();

  EXPECT_EQ(Device::UniqueId(), id);
  EXPECT_EQ(StoredSettings::GetInt("HasRated"), 1);
  EXPECT_EQ(StoredSettings::GetFloat("Music"), 1);
  EXPECT_EQ(StoredSettings::GetString("Server"), "7");
  // "Server" holds the text "7". Asked for as a number, it gives the default and is not converted.
  EXPECT_EQ(StoredSettings::GetInt("Server", -1), -1);
}

TEST_F(Desktop, ASaveKeepsWhatAnotherWindowSavedMeanwhile) {
  StoredSettings::SetInt("Level", 1);
  StoredSettings::SetInt("Gone", 1);
  StoredSettings::SetInt("Volume", 1);
  Scheduler::RunFrame();
  const std::string path = home.PathOf(".config/pelluna/settings.json");
  // Plays the other window. Measured against the last save, it changed Volume and added Language,
  // while this one is about to change Volume and delete Gone. The save must merge by key: Volume
  // is 5, as the own change wins, Language comes in and Gone stays away.
  Files::WriteText(path, R"({"Level": 1, "Gone": 1, "Volume": 2, "Language": "fr"})");
  StoredSettings::SetInt("Volume", 5);
  StoredSettings::DeleteKey("Gone");
  Scheduler::RunFrame();
  EXPECT_EQ(StoredSettings::GetString("Language"), "fr");
  Reset::All();

  EXPECT_EQ(StoredSettings::GetInt("Level"), 1);
  EXPECT_EQ(StoredSettings::GetInt("Volume"), 5);
  EXPECT_EQ(StoredSettings::GetString("Language"), "fr");
  EXPECT_FALSE(StoredSettings::HasKey("Gone"));
  // A file that went meanwhile takes all of ours again.
  Files::Delete(path);
  StoredSettings::SetInt("Volume", 6);
  Reset::All();
  EXPECT_EQ(StoredSettings::GetInt("Level"), 1);
  EXPECT_EQ(StoredSettings::GetInt("Volume"), 6);
  StoredSettings::DeleteAll();
  Reset::All();
  EXPECT_FALSE(StoredSettings::HasKey("Language"));
}

TEST_F(Desktop, DamagedSettingsAreSetAside) {
  Files::WriteText(home.PathOf(".config/pelluna/settings.json"), "{\"Music\": 0.");
  // The settings are read on this first question, which is what moves the damaged file aside.
  EXPECT_FALSE(StoredSettings::HasKey("Music"));
  EXPECT_TRUE(Files::Exists(home.PathOf(".config/pelluna/settings.json.damaged")));
}

TEST_F(Desktop, WithoutAKeyringAPasswordLastsOneRunAndReachesNoFile) {
  // False says that the password was not stored for good, yet it can be read until the reset.
  EXPECT_FALSE(CredentialStore::Set("password", "kitten"));
  EXPECT_EQ(CredentialStore::Get("password"), "kitten");
  Reset::All();
  EXPECT_TRUE(CredentialStore::Get("password").IsNone());
  EXPECT_TRUE(Files::FilesBelow(home.Path()).empty());
}

TEST(ScratchProfile, LeavesNothingForTheNextTest) {
  StoredSettings::SetInt("Level", 3);
  AnalyticsFile::Record("Login", Json().Set("name", "a\nb"));
  EXPECT_EQ(AnalyticsFile::Read().at(0)["parameters"]["name"].AsString(), "a\nb");
  // Taken before the reset, so that the check below asks about the old folder.
  const std::string folder = Profile::DataFolder();
  Reset::All();
  EXPECT_FALSE(Files::IsFolder(folder));
  EXPECT_FALSE(StoredSettings::HasKey("Level"));
}

TEST(ScratchProfile, AnEventThatCannotBeWrittenIsLoggedAsAnError) {
  // A folder in the file's place makes writing fail for every user, even one whom file permissions
  // do not stop.
  Files::CreateFolder(AnalyticsFile::Path());
  std::vector<Log::Level> levels;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (line.find("analytics event Login") != std::string_view::npos) levels.push_back(level);
  });
  AnalyticsFile::Record("Login");
  EXPECT_EQ(levels, std::vector{Log::Level::Error});
}

TEST(Browser, OpensWebAddressesOnly) {
  for (const char* address : {"", "file:///bin/sh", "--help", "/tmp/a.desktop", " https://a", "https://a\nb"}) {
    EXPECT_FALSE(Browser::Open(address)) << address;
  }
  // The scheme counts in capitals too, and shell characters in the query are no reason to refuse.
  // The count of 1 below shows that no refused address was noted.
  EXPECT_TRUE(Browser::Open("HTTPS://example.org/?a=$(b)"));
  EXPECT_EQ(Browser::OpenedAddresses().Count(), 1);
}

// A browser that held one of the game's sockets would keep its connection up after the game had closed it.
TEST_F(Desktop, ABrowserHoldsNoDescriptorOfTheGame) {
  const std::string opener = home.PathOf("xdg-open");
  Files::WriteText(opener, "#!/bin/sh\nexec sleep 1\n");
  ASSERT_EQ(::chmod(opener.c_str(), 0755), 0);
  const std::string path = std::getenv("PATH");
  setenv("PATH", (home.Path() + ":" + path).c_str(), 1);
  int ends[2];
  // Not closed on spawning, and a read that finds a writer still there gives up at once.
  ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
  const bool opened = Browser::Open("https://example.org/");
  // Put back before the assertion, which would leave the test with the changed PATH.
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(opened);
  ::close(ends[1]);
  // With the game's own writing end closed, the pipe is at its end unless the opener holds a copy.
  // Then poll would find nothing and read would give -1 instead of 0.
  pollfd ready{.fd = ends[0], .events = POLLIN};
  EXPECT_EQ(::poll(&ready, 1, 0), 1);
  char byte = 0;
  EXPECT_EQ(::read(ends[0], &byte, 1), 0);
  ::close(ends[0]);
}

TEST(DeepLinks, ALinkWaitsForItsFirstListener) {
  // The plus becomes a space and %21 an exclamation mark, the empty pair between the two
  // ampersands is dropped, "flag" gets an empty value, and what follows the hash is no part of the
  // query.
  DeepLinks::Activate("pelluna://open?id=spring+fair%21&&flag#x=1");
  // A frame passes with no listener, and the link must outlast it.
  Scheduler::RunFrame();
  List<DeepLink> links;
  DeepLinks::Subscribe({kNoOwner, [&](const DeepLink& link) { links.Add(link); }});
  Scheduler::RunFrame();
  ASSERT_EQ(links.Count(), 1);
  EXPECT_EQ(links[0].query, (OrderedMap<String, String>{{"id", "spring fair!"}, {"flag", ""}}));
}

}  // namespace
}  // namespace pelluna
