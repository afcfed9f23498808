#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "core/object/Resets.h"
#include "tools/content/ContentBuilder.h"

int main(int argc, char** argv) try {
  std::string source, output;
  bool listUnused = false;
  CLI::App command("Checks Pelluna's content and packs it. See docs/content.md.");
  command.add_option("source", source, "The content folder")->required();
  command.add_option("output", output, "The folder to write to")->required();
  command.add_flag("--unused", listUnused, "List the component classes that no content uses");
  CLI11_PARSE(command, argc, argv);

  pelluna::BuildReport report = pelluna::BuildContent(source, output);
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
