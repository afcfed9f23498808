#include "tools/driver/SandboxRun.h"

#include <cstdlib>

#include "client/session/ServiceManager.h"
#include "client/session/SessionManager.h"
#include "core/system/Files.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/app/Application.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/session/PlxSession.h"
#include "protocol/transport/PlxWebSocket.h"
#include "sandbox/domains/players/Accounts.h"
#include "tools/driver/StepWords.h"

namespace pelluna {
namespace {

constexpr const char* kConfigurationVariable = "PELLUNA_CONFIG_FOLDER";
/// "ada=<packed id> ben=<packed id> ...", for the other clients of a journey.
constexpr const char* kPlayersVariable = "PELLUNA_JOURNEY_PLAYERS";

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

sandbox::Settings GuestlessSettings(Driver& driver) {
  if (driver.IsGuest()) throw JourneyError("the sandbox belongs to the first client: give its steps without \"as\"");
  return JourneySettings(driver);
}

}  // namespace

SandboxRun::SandboxRun(Driver& driver)
    : driver(driver), configurationFolder(driver.PrivateFolder().PathOf("sandbox")), server(GuestlessSettings(driver)) {
  Announce("");
  setenv(kConfigurationVariable, configurationFolder.c_str(), 1);
  driver.OnFrame([this] {
    for (const auto& [name, player] : scripted) player->KeepAlive();
    server.Poll();
    // While a step waits for the client, time waits for it too, as for an answer, so that a push reaches the same
    // frame on every machine.
    if (!awaitingClient || Unread().empty()) {
      unread.reset();
    } else if (!unread) {
      unread.emplace();
    }
  });
  driver.LetTimePassWhile([this] { return server.IsDelaying(); });
}

SandboxRun::~SandboxRun() {
  unsetenv(kConfigurationVariable);
  unsetenv(kPlayersVariable);
}

void SandboxRun::ListPlayersForGuests() {
  std::string players;
  for (const PlxOID player : sandbox::AllPlayers(server)) {
    players += fmt::format("{}{}={}", players.empty() ? "" : " ", sandbox::AccountOf(server, player).userName,
                           player.ToLong());
  }
  setenv(kPlayersVariable, players.c_str(), 1);
}

PlxOID SandboxRun::PlayerIdFor(Driver& driver, const std::string& userName) {
  if (!driver.IsGuest()) return Of(driver).PlayerId(userName);
  const char* players = std::getenv(kPlayersVariable);
  StepWords words(players ? players : "");
  while (!words.AtEnd()) {
    const std::string entry = words.Text();
    const size_t equals = entry.find('=');
    if (equals == entry.npos || !Text::EqualsIgnoreCase(entry.substr(0, equals), userName)) continue;
    if (const auto packed = Parse::TryInt64(entry.substr(equals + 1))) return PlxOID(*packed);
  }
  throw JourneyError("the sandbox had no player {} when this client started", userName);
}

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

void SandboxRun::Change(const std::function<void()>& change) {
  server.Transact(change);
  AwaitClient();
}

void SandboxRun::AwaitClient() {
  awaitingClient = true;
  try {
    driver.WaitOut([this] { return Unread(); });
  } catch (...) {
    awaitingClient = false;
    unread.reset();
    throw;
  }
  awaitingClient = false;
  unread.reset();
}

// The client's connections are those of its sessions; the sandbox knows each by the port of the client's end. The
// scripted players and another client's connections are none of them.
std::string SandboxRun::Unread() const {
  const Weak<SessionManager>& manager = ServiceManager::GetSession();
  if (!manager) return "";
  const std::vector<sandbox::Sandbox::Sent> sent = server.SentToPeers();
  std::string unread;
  for (const ServiceClass kind : {ServiceClass::UserServer, ServiceClass::SyncServer}) {
    const Ref<PlxSession> session = manager->SessionOf(kind);
    const auto transport = session && session->IsOpen() ? session->Transport().As<PlxWebSocket>() : nullptr;
    const WebSocket* socket = transport ? transport->Socket() : nullptr;
    if (!socket || !socket->IsOpen()) continue;
    for (const sandbox::Sandbox::Sent& each : sent) {
      if (each.peerPort != socket->LocalPort() || each.messages <= socket->MessagesTaken()) continue;
      unread += fmt::format("{}the client has read {} of the {} messages that the sandbox sent its {} connection",
                            unread.empty() ? "" : "; ", socket->MessagesTaken(), each.messages,
                            kind == ServiceClass::UserServer ? "user server" : "sync server");
    }
  }
  if (const size_t pushes = manager->PushesToPost(); pushes > 0)
    unread += fmt::format("{}the client has {} pushes to post", unread.empty() ? "" : "; ", pushes);
  return unread;
}

}  // namespace pelluna
