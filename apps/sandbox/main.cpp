#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "core/system/Files.h"
#include "core/time/Clock.h"
#include "sandbox/Sandbox.h"

int main(int argc, char** argv) try {
  using namespace pelluna;
  const std::string build = Files::FolderOf(Files::ProgramFolder());
  sandbox::Settings settings{.worldFolders = {Files::Absolute(build + "/../../sandbox/world")},
                             .deliveredFolder = build + "/content/delivered"};
  CLI::App command("A stand-in for Pelluna's servers, for this machine only. See docs/sandbox.md.");
  command.option_defaults()->always_capture_default();
  command
      .add_option("--data", settings.dataFolder,
                  "Where it keeps the saved world and its key, and writes ServerConfig.json")
      ->required();
  command.add_option("--world", settings.worldFolders, "Folders of the world's YAML files");
  command.add_option("--delivered", settings.deliveredFolder, "The folder of built assets to serve");
  command.add_option("--port", settings.port, "Of the user and sync server; 0 takes a free one");
  command.add_option("--asset-port", settings.assetPort, "Of the asset host; 0 takes a free one");
  command
      .add_option("--demo-password", settings.demoPassword,
                  "For demo players that do not exist yet; without it none is made")
      ->envname("PELLUNA_DEMO_PASSWORD");
  CLI11_PARSE(command, argc, argv);

  // The world's files are dated for the journeys' clock, which starts on 1 June 2024. Moved on by whole days to
  // today, the season and the timed events are as far on when this sandbox starts as a journey finds them, and an
  // hour of the day stays that hour.
  const TimeSpan sinceTheWorldsDay = Clock::UtcNow().Date() - DateTime(2024, 6, 1);
  if (sinceTheWorldsDay > TimeSpan()) settings.worldDateShift = TimeSpan::FromDays(sinceTheWorldsDay.Days());

  static volatile std::sig_atomic_t stopping = 0;
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });

  sandbox::Sandbox server(settings);
  server.WriteClientConfiguration(settings.dataFolder);
  fmt::print("Listening on port {}. Clients find it with PELLUNA_CONFIG_FOLDER={}\n", server.Port(),
             settings.dataFolder);
  std::fflush(stdout);
  while (!stopping) {
    server.WaitForActivity(TimeSpan::FromMilliseconds(200));
    server.Poll();
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pelluna-sandbox: {}\n", error.what());
  return 1;
}
