/*
 * Runs the start screen's revision reader and server list in a small scene, once for each
 * configuration in a table. Each round writes a ServerConfig.json into a fresh temporary folder,
 * with ServerConfig pointed at that folder before the scene exists, steps the world until a server
 * is chosen, and then checks the version label, the list, the chosen port and the login panel.
 */
#include <gtest/gtest.h>

#include "client/account/start/ReadRevision.h"
#include "client/account/start/ServerSelection.h"
#include "client/session/configuration/ServerConfig.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Label.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

TEST(ReadRevision, OffersTheRevisionsServersAndHidesTheLoginDuringMaintenance) {
  const struct {
    const char* servers;
    const char* maintenance;
    bool choosable;
    int chosenPort;
    bool canLogIn;
  } cases[] = {
      {R"({"port": 1}, {"port": 2}, {"port": 3})", "Back at four", true, 3, false},
      {R"({"port": 1})", "!", false, 1, true},
  };
  for (const auto& [servers, maintenance, choosable, chosenPort, canLogIn] : cases) {
    const TemporaryFolder folder;
    ServerConfig::SetFolder(folder.Path());
    Files::WriteText(
        Files::Join(folder.Path(), "ServerConfig.json"),
        fmt::format(R"({{"revisions": [{{"revision": "default", "maintenance": "{}", "Servers": [{}]}}]}})",
                    maintenance, servers));
    // The stored index 7 lies past the end of both lists, and the last server is then expected:
    // port 3 of three, port 1 of one.
    StoredSettings::SetInt("serverSelectionIndex", 7);
    TestContent content;
    const auto scene = content.Instantiate(R"(
ReadRevision: {internalVersion: Version, loginPanel: LoginPanel, dropdownGO: Servers}
/Version: {Label: {}}
/LoginPanel: {}
/Servers: {from: Kit/DropDown, ServerSelection: {dropdown: .}})");
    const auto selection = scene->FindChild("Servers")->GetComponent<ServerSelection>();
    // Port 0 stands for no choice yet. The bound of 300 frames lets a configuration that never
    // loads fail the checks below instead of hanging the test.
    for (int frame = 0; frame < 300 && selection->GetCurrentServer()->port == 0; ++frame) World::Step();
    World::Step();

    EXPECT_EQ(scene->FindChild("Version")->GetComponent<Label>()->Text(),
              fmt::format("{}-{}", ReadRevision::GetInternalLabel(), ReadRevision::GetInternalVesion()));
    EXPECT_EQ(scene->FindChild("Servers")->IsActiveSelf(), choosable) << servers;
    EXPECT_EQ(selection->GetCurrentServer()->port, chosenPort) << servers;
    EXPECT_EQ(scene->FindChild("LoginPanel")->IsActiveSelf(), canLogIn) << servers;
    Destroy(scene);
    World::Step();
  }
}

}  // namespace
}  // namespace pelluna
