#include "tools/driver/GuestClient.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>
#include <vector>

#include "client/session/AuthenticationServices.h"
#include "client/session/ServiceManager.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "core/diagnostics/Failure.h"
#include "core/system/Files.h"
#include "core/text/Parse.h"
#include "core/time/Clock.h"
#include "protocol/session/PlxSession.h"
#include "tools/driver/ClientReading.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"
#include "tools/driver/SceneTree.h"
#include "tools/driver/StepWords.h"
#include "tools/driver/SteppedWebSocket.h"

extern char** environ;

namespace pelluna {
namespace {

using namespace std::chrono_literals;

/// In real time: a step waits at most for its patience in simulated time, which runs faster.
constexpr auto kLongestStep = 300s;
constexpr int kAnswersDescriptor = 3;
constexpr int kTrafficDescriptor = 4;
/// In real time: how long the sandbox may take to hear that a lost client's connections have ended.
constexpr auto kLongestLoss = 10s;
/// A client sends a heartbeat after a minute of quiet; the sandbox closes a connection after three.
constexpr TimeSpan kLongestStandStill = TimeSpan::FromSeconds(60);
/// The line that has a client tell the sandbox that it is still there.
constexpr std::string_view kKeepAlive = "";

void Close(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

void WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written <= 0) throw JourneyError("a client has gone");
    text.remove_prefix(static_cast<size_t>(written));
  }
}

std::string OneLine(std::string text) {
  for (char& each : text) {
    if (each == '\n' || each == '\r') each = ' ';
  }
  return text;
}

}  // namespace

GuestClient::All::All(Driver& driver) : driver(driver) {
  // While the first client plays on, the others stand still on their clocks, but not on the sandbox's.
  driver.OnFrame([this] {
    for (auto& [name, guest] : guests) {
      if (guest->pid >= 0 && Clock::Monotonic() - guest->lastSpoken >= kLongestStandStill) guest->KeepAlive();
    }
  });
  driver.OnEnd([this] {
    // In order, and every one even when one ended badly.
    std::string problems;
    for (auto& [name, guest] : guests) {
      try {
        guest->End();
      } catch (const std::exception& error) {
        problems += (problems.empty() ? "" : "; ") + std::string(error.what());
      }
    }
    guests.clear();
    if (!problems.empty()) throw JourneyError("{}", problems);
  });
}

GuestClient& GuestClient::All::Named(const std::string& name) {
  std::unique_ptr<GuestClient>& guest = guests[name];
  if (!guest) guest = std::make_unique<GuestClient>(driver, name, board);
  return *guest;
}

GuestClient::GuestClient(Driver& host, std::string givenName, TrafficBoard& board)
    : host(host), board(board), name(std::move(givenName)), lastSpoken(Clock::Monotonic()) {
  if (host.IsGuest()) throw JourneyError("only the first client can start another");
  // The sandbox comes first, so that the guest finds it.
  SandboxRun::Of(host).ListPlayersForGuests();
  int stepPipe[2];
  int answerPipe[2];
  // Closed on spawning, so that a later client holds no end of this one's pipes, which would keep it from seeing the
  // end of its steps.
  if (::pipe2(stepPipe, O_CLOEXEC) != 0) throw JourneyError("no pipe for the client {}", name);
  if (::pipe2(answerPipe, O_CLOEXEC) != 0) {
    ::close(stepPipe[0]);
    ::close(stepPipe[1]);
    throw JourneyError("no pipe for the client {}", name);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, stepPipe[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, answerPipe[1], kAnswersDescriptor);
  posix_spawn_file_actions_adddup2(&actions, board.Descriptor(), kTrafficDescriptor);
  for (int descriptor : {stepPipe[0], stepPipe[1], answerPipe[0], answerPipe[1]}) {
    if (descriptor != STDIN_FILENO && descriptor != kAnswersDescriptor && descriptor != kTrafficDescriptor)
      posix_spawn_file_actions_addclose(&actions, descriptor);
  }
  // Nor any other descriptor of this process: the network's library leaves its sockets open across a spawn, and a
  // client that held the sandbox's end of the first client's connection would keep it up when the sandbox cuts it.
  posix_spawn_file_actions_addclosefrom_np(&actions, kTrafficDescriptor + 1);
  const std::string program = Files::Join(Files::ProgramFolder(), "pelluna-drive");
  std::vector<std::string> words = {program, "--guest", name, "--output", host.OutputFolder()};
  if (host.GetOptions().fromSources) words.push_back("--sources");
  if (host.GetOptions().show) words.push_back("--show");
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  std::fflush(stdout);
  const int result = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(stepPipe[0]);
  ::close(answerPipe[1]);
  steps = stepPipe[1];
  answers = answerPipe[0];
  if (result != 0) {
    pid = -1;
    Close(steps);
    Close(answers);
    throw JourneyError("could not start the client {}", name);
  }
}

GuestClient::~GuestClient() {
  Guarded("ending a client", [&] { End(); });
}

void GuestClient::Run(std::string_view line) {
  if (pid < 0) throw JourneyError("the client {} has ended", name);
  if (line.find_first_of("\n\t") != line.npos) throw JourneyError("a step is one line");
  lastSpoken = Clock::Monotonic();
  // What the client finds on its way when it begins, such as a push that another player's move led to, it reads before
  // its clock goes on.
  board.Post(SandboxRun::Of(host).Server().SentToPeers());
  // Each line carries the time of day, so that the client's proofs of connection keep to the sandbox's clock.
  WriteAll(steps, fmt::format("{}\t{}\n", Clock::UtcNow().Ticks(), line));
  std::string answer = Answer();
  // After a tab, the ports of the client's connections.
  if (const size_t tab = answer.rfind('\t'); tab != answer.npos) {
    ports.clear();
    StepWords words(answer.substr(tab + 1));
    while (!words.AtEnd()) ports.push_back(static_cast<int>(Parse::TryInt64(words.Text()).value_or(0)));
    answer.erase(tab);
  }
  if (answer != "ok") throw JourneyError("as {}: {}", name, answer);
}

void GuestClient::KeepAlive() { Run(kKeepAlive); }

void GuestClient::PollSandbox() {
  sandbox::Sandbox& server = SandboxRun::Of(host).Server();
  server.Poll();
  board.Post(server.SentToPeers());
}

std::string GuestClient::Answer() {
  const auto deadline = std::chrono::steady_clock::now() + kLongestStep;
  for (;;) {
    if (const size_t end = received.find('\n'); end != received.npos) {
      std::string answer = received.substr(0, end);
      received.erase(0, end + 1);
      return answer;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      throw JourneyError("the client {} did not answer within {} s", name, kLongestStep.count());
    }
    PollSandbox();
    pollfd ready{.fd = answers, .events = POLLIN};
    if (::poll(&ready, 1, 1) <= 0) continue;
    char buffer[4096];
    const ssize_t count = ::read(answers, buffer, sizeof buffer);
    if (count <= 0) throw JourneyError("the client {} has ended", name);
    received.append(buffer, static_cast<size_t>(count));
  }
}

void GuestClient::End() {
  if (pid < 0) return;
  Close(steps);
  // It signs off at the end; the sandbox answers until it has gone.
  const auto deadline = std::chrono::steady_clock::now() + kLongestStep;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    PollSandbox();
    std::this_thread::sleep_for(1ms);
  }
  pid = -1;
  Close(answers);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw JourneyError("the client {} ended badly", name);
}

void GuestClient::Lose() {
  if (pid < 0) return;
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  pid = -1;
  Close(steps);
  Close(answers);
  // The sandbox hears of the loss on its network's thread. Meanwhile the clock stands still, and once its connections
  // have ended, one more poll lets the sandbox carry out what it does about them.
  sandbox::Sandbox& server = SandboxRun::Of(host).Server();
  const auto isHeld = [&] {
    return std::ranges::any_of(server.SentToPeers(), [&](const sandbox::Sandbox::Sent& each) {
      return std::ranges::count(ports, each.peerPort) > 0;
    });
  };
  const auto deadline = std::chrono::steady_clock::now() + kLongestLoss;
  while (isHeld() && std::chrono::steady_clock::now() < deadline) {
    server.Poll();
    std::this_thread::sleep_for(1ms);
  }
  server.Poll();
}

int GuestClient::Serve(Driver& driver, int answers) {
  // A client started by hand has no board, and its clock goes on whatever is on its way.
  const TrafficBoard board(kTrafficDescriptor);
  ClientReading reading(driver, [&board] { return board.Read(); }, [] { return ServiceManager::GetSession().Get(); });
  // The frame hook stays with the driver, and this reading ends here.
  const auto stepping = std::make_shared<ClientReading*>(board.IsOpen() ? &reading : nullptr);
  if (board.IsOpen()) {
    SessionManager::makeEveryTransport = &SteppedWebSocket::Make;
    driver.StandStillWhile([&reading] { return reading.InFlight(); });
    // In step with the sandbox, which the first client polls all the while: each frame begins once it has read all
    // that this client sent and what it sent back has come.
    driver.OnFrame([stepping] {
      if (!*stepping) return;
      (*stepping)->AwaitOpenings();
      (*stepping)->AwaitSandbox(true);
      (*stepping)->AwaitArrivals();
    });
  }
  struct Unhook {
    Driver& driver;
    ClientReading*& stepping;
    ~Unhook() {
      SessionManager::makeEveryTransport = nullptr;
      driver.StandStillWhile(nullptr);
      stepping = nullptr;
    }
  } unhook{driver, *stepping};
  const auto portsOf = [&reading] {
    std::string text = "\t";
    for (const int port : reading.Ports()) text += fmt::format("{} ", port);
    return text;
  };
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string answer = "ok";
    try {
      const size_t tab = line.find('\t');
      if (tab == line.npos) throw JourneyError("a step came without the time of day");
      driver.CatchUpWith(DateTime::FromTicks(std::stoll(line.substr(0, tab))));
      line.erase(0, tab + 1);
      if (line == kKeepAlive) {
        const Weak<SessionContext>& session = BaseController::GetSessionContext();
        const auto authentication = session ? session->GetService<AuthenticationServices>() : nullptr;
        if (authentication) authentication->Heartbeat(0, 0);
        // Its frames stand still, so the heartbeat goes out now, and its answer is read in the client's next step.
        const Weak<SessionManager>& manager = ServiceManager::GetSession();
        if (const auto user = manager ? manager->SessionOf(ServiceClass::UserServer) : nullptr) user->WriteQueued();
        // The answer carries the sandbox's time of day in whole seconds, so the sandbox reads the heartbeat while the
        // first client waits for this step, not in whichever of that client's frames comes after it has arrived.
        if (board.IsOpen()) reading.AwaitSandbox(true);
        std::fflush(stdout);
        WriteAll(answers, answer + portsOf() + "\n");
        continue;
      }
      JourneyStep::Run(driver, line);
    } catch (const std::exception& error) {
      answer = OneLine(error.what());
      Guarded("describing the scene", [&] {
        Files::WriteText(Files::Join(driver.OutputFolder(), "failure-" + driver.GetOptions().name + ".txt"),
                         DescribeScene());
        answer += fmt::format(" (on screen: {})", OneLine(DescribeVisibleTexts()));
      });
      Guarded("taking a screenshot", [&] { driver.Screenshot("failure-" + driver.GetOptions().name); });
    }
    std::fflush(stdout);
    WriteAll(answers, answer + portsOf() + "\n");
  }
  try {
    driver.Finish();
  } catch (const std::exception& error) {
    fmt::print(stderr, "as {}: {}\n", driver.GetOptions().name, error.what());
    return 1;
  }
  return 0;
}

}  // namespace pelluna
