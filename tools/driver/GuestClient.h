#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/driver/Driver.h"
#include "tools/driver/TrafficBoard.h"

namespace pelluna {

/// A second real client in the same journey: another pelluna-drive process, playing the steps that
/// a journey gives it with `as NAME: STEP` against the first client's sandbox. Each has its own
/// profile, simulated clock and screen; its screenshots go to the first client's output folder.
/// While it plays a step, the first client's sandbox keeps answering, and the first client stands
/// still. Its wall clock follows the first client's, which is the sandbox's. Its own clock stands still while a message
/// between it and the sandbox is on its way, as the first client's does, by the counts that the first client posts on a
/// TrafficBoard whenever it has polled the sandbox.
class GuestClient {
 public:
  /// Started with the first step for it.
  GuestClient(Driver& host, std::string name, TrafficBoard& board);
  GuestClient(const GuestClient&) = delete;
  GuestClient& operator=(const GuestClient&) = delete;
  /// Waits for the process to end after its last step.
  ~GuestClient();

  /// Plays one line of a journey. Throws JourneyError, naming the client, when it fails.
  void Run(std::string_view line);
  /// Has a client that has stood still for a minute tell the sandbox that it is still there, as an idle client does
  /// on its own clock.
  void KeepAlive();
  /// Ends the process after its last step; throws when it ended badly, such as when a failure
  /// that it expected did not come.
  void End();
  /// Ends the process at once, as when a device loses the network for good: its connections drop with no goodbye,
  /// and it plays no more steps. It returns once the sandbox has let go of them, so that what it does about the loss
  /// comes at the same moment on every machine.
  void Lose();

  /// The guests of one journey, by name.
  struct All {
    explicit All(Driver& driver);

    GuestClient& Named(const std::string& name);

    Driver& driver;
    TrafficBoard board;
    std::map<std::string, std::unique_ptr<GuestClient>> guests;
  };

  /// Runs a guest's side: steps from standard input, an answer for each on `answers`.
  static int Serve(Driver& driver, int answers);

 private:
  /// Gives the next answer, keeping the sandbox going while it waits.
  std::string Answer();
  /// Polls the sandbox, and posts what it has sent and read.
  void PollSandbox();

  Driver& host;
  TrafficBoard& board;
  std::string name;
  int pid = -1;
  int steps = -1;
  int answers = -1;
  std::string received;
  /// The ports of the client's ends of its connections to the sandbox, as it gave them with its last answer.
  std::vector<int> ports;
  /// The first client's monotonic time when this one last heard from it.
  TimeSpan lastSpoken;
};

}  // namespace pelluna
