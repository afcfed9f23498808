/*
 * Keeps a registry of checks by name, which a GameCheck joins in its constructor and Find
 * searches.
 */
#include "minigames/frame/GameCheck.h"

#include <map>

namespace pelluna {

namespace {

// The map is built on first use, so global checks in other files can register in whatever order
// they are initialized.
std::map<std::string, const GameCheck*, std::less<>>& Checks() {
  static std::map<std::string, const GameCheck*, std::less<>> checks;
  return checks;
}

}  // namespace

GameCheck::GameCheck(std::string name, Ready ready, Check check)
    : name(std::move(name)), ready(std::move(ready)), check(std::move(check)) {
  // The first check of a name stays, and the map holds a bare pointer, so a check must outlive its
  // lookups.
  Checks().emplace(this->name, this);
}

const GameCheck* GameCheck::Find(std::string_view name) {
  const auto found = Checks().find(name);
  return found == Checks().end() ? nullptr : found->second;
}

}  // namespace pelluna
