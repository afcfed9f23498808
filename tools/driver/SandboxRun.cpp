/*
 * Hosts a sandbox server for a journey and moves it on from a frame hook, with waits around each
 * poll that let the client's connections catch up. The constructor builds the settings, publishes
 * the configuration folder in an environment variable, installs the stepped transport and
 * registers the hook; the destructor takes the variables and the transport back. Guests have no
 * server of their own to ask, so they look up player ids in a variable that ListPlayersForGuests
 * must have filled before they start.
 */
#include "tools/driver/SandboxRun.h"

#include <cstdlib>
#include <set>

#include "client/session/ServiceManager.h"
#include "client/session/SessionManager.h"
#include "core/system/Files.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/app/Application.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "sandbox/domains/players/Accounts.h"
#include "tools/driver/StepWords.h"
#include "tools/driver/SteppedWebSocket.h"

namespace pelluna {
namespace {

constexpr const char* kConfigurationVariable = "PELLUNA_CONFIG_FOLDER";
/// "ada=<packed id> ben=<packed id> ...", for the other clients of a journey.
constexpr const char* kPlayersVariable = "PELLUNA_JOURNEY_PLAYERS";

sandbox::Settings JourneySettings(Driver& driver) {
  const auto inRepository = [](const std::string& folder) {
    // Three folders up from the program's own: run from /repo/a/b/c, "sandbox/world" becomes
    // /repo/sandbox/world.
    return Files::Absolute(Files::ProgramFolder() + "/../../../" + folder);
  };
  std::vector<std::string> folders = {inRepository("sandbox/world")};
  // Read once, while the sandbox is being built, so a folder added to the extension later has no
  // effect.
  for (const std::string& extra : driver.Extension<SandboxRun::ExtraWorlds>().folders)
    folders.push_back(inRepository(extra));
  return {.worldFolders = folders,
          .deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered"),
          .dataFolder = driver.Extension<SandboxRun::DataFolder>().path,
          .demoPassword = SandboxRun::kDemoPassword,
          .passwordIterations = 1};
}

// Called while the members are initialised, so a guest is refused before a server exists and
// before the environment or the transport is touched.
sandbox::Settings GuestlessSettings(Driver& driver) {
  if (driver.IsGuest()) throw JourneyError("the sandbox belongs to the first client: give its steps without \"as\"");
  return JourneySettings(driver);
}

}  // namespace

SandboxRun::SandboxRun(Driver& driver)
    : configurationFolder(driver.PrivateFolder().PathOf("sandbox")),
      server(GuestlessSettings(driver)),
      reading(driver, [this] { return server.SentToPeers(); }, [] { return ServiceManager::GetSession().Get(); }) {
  // The configuration is written before the variable points to its folder, so that whoever follows
  // the variable finds it there.
  Announce("");
  setenv(kConfigurationVariable, configurationFolder.c_str(), 1);
  SessionManager::makeEveryTransport = &SteppedWebSocket::Make;
  driver.OnFrame([this] {
    for (const auto& [name, player] : scripted) player->KeepAlive();
    // In step with the client: the poll finds all that it sent, and the frame all that the poll sent it. A connection
    // that the poll dropped, as one whose answer it loses, has ended at the client's end too, or the frame might write
    // its next call on it or not, as the network's thread was quick or not.
    reading.AwaitOpenings();
    server.Accept();
    reading.AwaitSandbox(false);
    // Taken after Accept and before Poll: with ports 5001 and 5002 here and only 5002 after the
    // poll, 5001 is left over as the one to wait for.
    std::set<int> dropped = PeerPorts();
    server.Poll();
    for (const int kept : PeerPorts()) dropped.erase(kept);
    if (!dropped.empty()) reading.AwaitEnded(dropped);
    reading.AwaitArrivals();
    reading.Check();
  });
  driver.LetTimePassWhile([this] { return server.IsDelaying(); });
  driver.StandStillWhile([this] { return reading.InFlight(); });
}

// The transport hook and the environment belong to the whole process and would otherwise outlive
// this object.
SandboxRun::~SandboxRun() {
  SessionManager::makeEveryTransport = nullptr;
  unsetenv(kConfigurationVariable);
  unsetenv(kPlayersVariable);
}

// Writes a snapshot that replaces the former one. Players created afterwards are unknown to guests
// until this runs again and a new guest starts.
void SandboxRun::ListPlayersForGuests() {
  std::string players;
  for (const PlxOID player : sandbox::AllPlayers(server)) {
    players += fmt::format("{}{}={}", players.empty() ? "" : " ", sandbox::AccountOf(server, player).userName,
                           player.ToLong());
  }
  setenv(kPlayersVariable, players.c_str(), 1);
}

// The first client asks its server; a guest searches the list it was started with, ignoring case.
// "ada=12" splits at the equals sign into the name "ada" and the packed id 12. Entries without a
// sign or a readable number are passed over, and an unset variable counts as an empty list, which
// ends in the error.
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
  // A new name gets an empty pointer here, which is how first use is told apart below.
  std::unique_ptr<sandbox::ScriptedPlayer>& player = scripted[userName];
  if (!player) {
    player = std::make_unique<sandbox::ScriptedPlayer>(server);
    player->SignIn(userName, kDemoPassword);
  }
  return *player;
}

// Signs the player in first if no step has used them yet. The logout has to go out before the
// erase, which destroys the player and leaves references that Scripted returned dangling.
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

std::set<int> SandboxRun::PeerPorts() const {
  std::set<int> ports;
  for (const sandbox::Sandbox::Sent& each : server.SentToPeers()) ports.insert(each.peerPort);
  return ports;
}

void SandboxRun::Cut(PlxOID player) {
  // The ports must be noted before the cut, since those that are gone afterwards are the ones
  // whose closing the client has to see.
  std::set<int> cut = PeerPorts();
  server.Cut(player);
  for (const int kept : PeerPorts()) cut.erase(kept);
  reading.AwaitEnded(cut);
}

void SandboxRun::Change(const std::function<void()>& change) {
  server.Transact(change);
  AwaitClient();
}

}  // namespace pelluna
