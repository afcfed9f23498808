/*
 * Keeps the latest text and parse of each file in one table for the whole process. Read loads the
 * text on every call and parses only when it differs from the stored one, so callers share one
 * constant Json.
 */
#include "sandbox/catalogue/ParsedFiles.h"

#include <map>
#include <mutex>

#include "core/system/Files.h"

namespace pelluna::sandbox {
namespace {

struct Parsed {
  std::string text;
  std::shared_ptr<const Json> value;
};

struct Shared {
  std::mutex mutex;
  /// The latest text of each file.
  std::map<std::string, Parsed> byPath;
  int parses = 0;
};

Shared& State() {
  static Shared shared;
  return shared;
}

}  // namespace

std::shared_ptr<const Json> ParsedFiles::Read(const std::string& path, const Parse& parse) {
  std::string text = Files::ReadText(path);
  Shared& shared = State();
  {
    std::lock_guard lock(shared.mutex);
    const auto found = shared.byPath.find(path);
    if (found != shared.byPath.end() && found->second.text == text) return found->second.value;
  }
  // Parsing runs outside the lock, so two threads may parse the same text; both count, and the
  // later result stays.
  auto value = std::make_shared<const Json>(parse(text));
  std::lock_guard lock(shared.mutex);
  ++shared.parses;
  shared.byPath[path] = {std::move(text), value};
  return value;
}

int ParsedFiles::Parses() {
  std::lock_guard lock(State().mutex);
  return State().parses;
}

}  // namespace pelluna::sandbox
