/*
 * Parses the command line, has BuildContent check and pack the source folder, then prints what the
 * returned report holds. Errors go to standard error and the closing count to standard output. A
 * report with errors ends the program with status 1, and so does an exception.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "core/object/Resets.h"
#include "tools/content/ContentBuilder.h"

int main(int argc, char** argv) try {
  std::string source, output, code;
  bool listUnused = false;
  CLI::App command("Checks Pelluna's content and packs it. See docs/content.md.");
  command.add_option("source", source, "The content folder")->required();
  command.add_option("output", output, "The folder to write to")->required();
  command.add_flag("--unused", listUnused, "List the component classes that neither content nor code reaches");
  command.add_option("--code", code, "The folder of the program's sources, for --unused (default: above the content)");
  CLI11_PARSE(command, argc, argv);

  // Waits until parsing is done because it needs the source: `game` gives `game/..`, the folder
  // above it.
  if (listUnused && code.empty()) code = source + "/..";
  pelluna::BuildReport report = pelluna::BuildContent(source, output, listUnused ? code : std::string());
  pelluna::Reset::All();
  if (listUnused) {
    for (const std::string& name : report.unusedClasses) fmt::print("unused: {}\n", name);
  }
  for (const std::string& error : report.errors) fmt::print(stderr, "{}/{}\n", source, error);
  fmt::print("content: {} files, {} checked, {} errors\n", report.fileCount, report.checkedCount, report.errors.size());
  return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "pelluna-content: {}\n", error.what());
  return 1;
}
