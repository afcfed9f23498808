#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sandbox/ScriptedPlayer.h"
#include "tools/driver/ClientReading.h"
#include "tools/driver/Driver.h"

namespace pelluna {

/// A journey's own sandbox with the game's world, polled before every frame, and its scripted players.
class SandboxRun {
 public:
  static constexpr const char* kDemoPassword = "sunshine";

  /// Folders of the repository that a journey adds to the world, before its sandbox starts.
  struct ExtraWorlds {
    explicit ExtraWorlds(Driver&) {}

    std::vector<std::string> folders;
  };
  /// Where the journey's sandbox keeps its saved world, before it starts. Empty keeps it in memory.
  struct DataFolder {
    explicit DataFolder(Driver&) {}

    std::string path;
  };

  static SandboxRun& Of(Driver& driver) { return driver.Extension<SandboxRun>(); }
  explicit SandboxRun(Driver& driver);
  ~SandboxRun();

  sandbox::Sandbox& Server() { return server; }
  /// Signed in on first use.
  sandbox::ScriptedPlayer& Scripted(const std::string& userName);
  void SignOut(const std::string& userName);
  /// Throws JourneyError when there is no such player.
  PlxOID PlayerId(const std::string& userName);
  /// The same for any client of the journey: another client knows the players that the sandbox
  /// had when it started.
  static PlxOID PlayerIdFor(Driver& driver, const std::string& userName);
  /// The players for another client, as PlayerIdFor reads them there.
  void ListPlayersForGuests();
  /// The id of an entry of the world: `IdOf("zones", "Town")`.
  PlxOID IdOf(std::string_view section, std::string_view name);
  void Announce(const std::string& maintenance);

  /// Drops a player's connections, or with none all, as a failing network would, and waits until the client's ends have
  /// seen them go, so that it hears of the loss in its next frame on every machine.
  void Cut(PlxOID player = {});
  /// Runs a change that no client asked for, as a call runs, and waits until the client has read what it pushed.
  void Change(const std::function<void()>& change);
  /// Waits until the client has read every message that the sandbox has sent it and has posted its pushes, so that the
  /// next step sees what they changed. Meanwhile the clock stands still, as it does while an answer is awaited.
  void AwaitClient() { reading.Await(); }

 private:
  /// The ports of the peers' ends of the sandbox's open connections.
  std::set<int> PeerPorts() const;

  std::string configurationFolder;
  sandbox::Sandbox server;
  std::map<std::string, std::unique_ptr<sandbox::ScriptedPlayer>> scripted;
  ClientReading reading;
};

}  // namespace pelluna
