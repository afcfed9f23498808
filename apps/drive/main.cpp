/*
 * Plays one script through a Driver, or serves as a further client that takes its steps over a
 * descriptor. The options are filled in by the parser first, since the Driver is built from them.
 * The exit status tells the caller whether the journey succeeded.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "tools/driver/GuestClient.h"
#include "tools/driver/Journey.h"
#include "tools/driver/JourneyStep.h"

int main(int argc, char** argv) try {
  using namespace pelluna;
  std::string path;
  Driver::Options options;
  CLI::App command("Plays Pelluna from a script. See docs/journeys.md.");
  command.add_option("journey", path, "The script; without it, standard input")->check(CLI::ExistingFile);
  command.add_flag("--show", options.show, "Play in a window, in real time");
  command.add_flag("--sources", options.fromSources, "Read built-in content from ./content, unbuilt");
  command.add_option("--output", options.outputFolder, "The folder for screenshots");
  bool timings = false;
  command.add_flag("--timings", timings, "Print the real time that each step takes");
  std::string guest;
  command.add_option("--guest", guest, "Play another client of a journey, answering each step on descriptor 3");
  command.footer([] { return "Steps:\n" + JourneyStep::Usages(); });
  CLI11_PARSE(command, argc, argv);

  Log::SetLevel(Log::Level::Warning);
  // The script's stem names the run, so `trips/shop.txt` gives `shop`.
  options.name = path.empty() ? "stdin" : Files::StemOf(path);
  // A guest is named by its option instead, and returns before any script is opened.
  if (!guest.empty()) {
    options.name = guest;
    options.guest = true;
    Driver driver(options);
    return GuestClient::Serve(driver, 3);
  }
  Driver driver(options);
  std::ifstream file(path);
  // Without a path the file stream stays unopened and standard input is read.
  return PlayJourney(driver, path.empty() ? std::cin : file, path.empty() ? "stdin" : path, timings) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "pelluna-drive: {}\n", error.what());
  return 1;
}
