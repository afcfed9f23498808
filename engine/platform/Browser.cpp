#include "engine/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "core/text/Pattern.h"
#include "engine/platform/Profile.h"

namespace pelluna {
namespace {

List<String> opened;
String storePage;

const Reset kForget(Reset::OnShutdown, [] {
  opened = nullptr;
  storePage = nullptr;
});

bool Launch(std::string address) {
  char program[] = "xdg-open";
  char* const arguments[] = {program, address.data(), nullptr};
  // The browser gets none of the game's files and sockets: a connection it held open would outlive the game's own
  // end of it, and the server would not hear the game go until its idle time ran out.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int result = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) return false;
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool Browser::Open(const String& address) {
  static const Pattern kWebAddress(R"((https?://|mailto:)\P{Cc}+)", Pattern::Case::Ignore);
  if (!kWebAddress.MatchesWhole(address)) {
    Log::Warning("\"{}\" is not a web address and was not opened", address);
    return false;
  }
  if (Profile::IsDesktop() && !Launch(address)) {
    Log::Warning("No browser could be started: xdg-open is missing");
    return false;
  }
  opened.Add(address);
  return true;
}

List<String> Browser::OpenedAddresses() { return opened.Range(0, opened.Count()); }

void Browser::SetStorePage(const String& address) { storePage = address; }

bool Browser::OpenStorePage() {
  if (storePage.IsEmpty()) Log::Info("This build has no store page");
  return !storePage.IsEmpty() && Open(storePage);
}

Promise<> Browser::RequestReview() {
  return OpenStorePage() ? Promise<>::Resolved() : Promise<>::Rejected("There is no store to review the game in");
}

}  // namespace pelluna
