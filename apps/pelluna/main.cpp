/*
 * Starts the desktop program: the defaults are set first, the command line overrides them, and the
 * resulting options go to RunApplication, in which the program then runs. An exception from any of
 * this is printed and becomes status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/app/Application.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/Profile.h"

int main(int argc, char** argv) try {
  pelluna::ApplicationOptions options{.firstScene = "Login", .sound = true};
  std::string link;
  CLI::App command("Pelluna, a world of virtual pets.");
  // Has to come before the options are added, as each takes these defaults when it is created; the
  // help then shows values such as `Login` for --scene.
  command.option_defaults()->always_capture_default();
  command.add_option("link", link, "A pelluna:// link to follow");
  command.add_option("--scene", options.firstScene, "The scene to open");
  command.add_option("--width", options.window.width, "Of the window")->check(CLI::PositiveNumber);
  command.add_option("--height", options.window.height, "Of the window")->check(CLI::PositiveNumber);
  command.add_flag("--full-screen", options.window.fullScreen, "Fill the display");
  command.add_option("--content", options.contentFolder, "The folder of built content");
  command.footer(
      "It plays on the server named in the first ServerConfig.json in $PELLUNA_CONFIG_FOLDER, the working folder, the\n"
      "program's folder or its data folder. PELLUNA_HOME keeps its settings, data and cache in one folder, and\n"
      "PELLUNA_LOG=debug shows more of its log.");
  CLI11_PARSE(command, argc, argv);

  pelluna::Profile::UseDesktop();
  // The link is handed over before the application runs, not after RunApplication returns.
  if (!link.empty()) pelluna::DeepLinks::Activate(link);
  pelluna::RunApplication(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pelluna: {}\n", error.what());
  return 1;
}
