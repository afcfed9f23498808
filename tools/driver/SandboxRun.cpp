#include "tools/driver/SandboxRun.h"

#include <cstdlib>

#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "sandbox/domains/players/Accounts.h"

namespace pelluna {
namespace {

constexpr const char* kConfigurationVariable = "PELLUNA_CONFIG_FOLDER";

sandbox::Settings JourneySettings(Driver& driver) {
  const auto inRepository = [](const std::string& folder) {
    return Files::Absolute(Files::ProgramFolder() + "/../../../" + folder);
  };
  std::vector<std::string> folders = {inRepository("sandbox/world")};
  for (const std::string& extra : driver.Extension<SandboxRun::ExtraWorlds>().folders)
    folders.push_back(inRepository(extra));
  return {.worldFolders = folders,
          .deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered"),
          .dataFolder = driver.Extension<SandboxRun::DataFolder>().path,
          .demoPassword = SandboxRun::kDemoPassword,
          .passwordIterations = 1};
}

}  // namespace

SandboxRun::SandboxRun(Driver& driver)
    : configurationFolder(driver.PrivateFolder().PathOf("sandbox")), server(JourneySettings(driver)) {
  Announce("");
  setenv(kConfigurationVariable, configurationFolder.c_str(), 1);
  driver.OnFrame([this] {
    for (const auto& [name, player] : scripted) player->KeepAlive();
    server.Poll();
  });
  driver.LetTimePassWhile([this] { return server.IsDelaying(); });
}

SandboxRun::~SandboxRun() { unsetenv(kConfigurationVariable); }

sandbox::ScriptedPlayer& SandboxRun::Scripted(const std::string& userName) {
  std::unique_ptr<sandbox::ScriptedPlayer>& player = scripted[userName];
  if (!player) {
    player = std::make_unique<sandbox::ScriptedPlayer>(server);
    player->SignIn(userName, kDemoPassword);
  }
  return *player;
}

void SandboxRun::SignOut(const std::string& userName) {
  Scripted(userName).Call<PlxLogoutSvc>();
  scripted.erase(userName);
}

PlxOID SandboxRun::PlayerId(const std::string& userName) {
  const PlxOID id = sandbox::FindPlayer(server, userName);
  if (!id) throw JourneyError("the sandbox has no player {}", userName);
  return id;
}

PlxOID SandboxRun::IdOf(std::string_view section, std::string_view name) {
  return server.GetCatalogue().IdOf(*sandbox::SectionBase::Named(section), name);
}

void SandboxRun::Announce(const std::string& maintenance) {
  server.WriteClientConfiguration(configurationFolder, maintenance);
}

}  // namespace pelluna
