/*
 * Builds the places and messages that content faults carry. The file name is a shared string, so
 * copying a place does not copy the text.
 */
#include "engine/assets/ContentError.h"

namespace pelluna {

SourcePlace SourcePlace::Of(std::string_view file, int line) {
  return {std::make_shared<const std::string>(file), line};
}

std::string_view SourcePlace::File() const { return file ? std::string_view(*file) : ""; }

std::string SourcePlace::ToString() const {
  return line > 0 ? fmt::format("{}:{}", File(), line) : std::string(File());
}

ContentError::ContentError(const SourcePlace& place, std::string_view problem)
    : FormatError("{}: {}", place.ToString(), problem) {}

}  // namespace pelluna
