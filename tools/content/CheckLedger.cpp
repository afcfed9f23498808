/*
 * Turns the ledger of passed checks into lines of text and back. Writing puts each path's line
 * before the lines of its files, classes and delivery, and reading relies on that order, since
 * such a line belongs to the last path read.
 */
#include "tools/content/CheckLedger.h"

#include <fmt/core.h>

#include <charconv>

namespace pelluna {
namespace {

// Each line is a letter for what it tells, a number, a space and a name.
constexpr char kCommon = 'c';
constexpr char kPassed = 'p';
constexpr char kFile = 'f';
constexpr char kClass = 't';
constexpr char kDelivery = 'd';

}  // namespace

std::string CheckLedger::ToText() const {
  std::string text;
  auto addLine = [&](char letter, uint64_t number, std::string_view name) {
    text += fmt::format("{}{} {}\n", letter, number, name);
  };
  addLine(kCommon, commonHash, "");
  for (const auto& [path, check] : passed) {
    addLine(kPassed, 0, path);
    for (const auto& [file, hash] : check.files) addLine(kFile, hash, file);
    for (const auto& [name, hash] : check.classes) addLine(kClass, hash, name);
    if (!check.deliveryId.empty()) addLine(kDelivery, 0, check.deliveryId);
  }
  return text;
}

CheckLedger CheckLedger::FromText(std::string_view text) {
  CheckLedger ledger;
  PassedCheck* check = nullptr;
  while (!text.empty()) {
    size_t space = text.find(' ');
    size_t end = text.find('\n');
    // A line with no letter, space or closing newline voids the whole text, not just the rest of
    // it. Splitting at the first space lets names hold spaces: "f12 a b" gives 12 and "a b".
    if (space == 0 || end == text.npos || space > end) return {};
    uint64_t number = 0;
    std::from_chars(text.data() + 1, text.data() + space, number);
    std::string name(text.substr(space + 1, end - space - 1));

    if (text[0] == kCommon) {
      ledger.commonHash = number;
    } else if (text[0] == kPassed) {
      // Entries of a std::map stay in place as others are added, so the pointer remains valid.
      check = &ledger.passed[name];
    } else if (check && text[0] == kFile) {
      check->files[name] = number;
    } else if (check && text[0] == kClass) {
      check->classes[name] = number;
    } else if (check && text[0] == kDelivery) {
      check->deliveryId = name;
    } else {
      return {};
    }
    text.remove_prefix(end + 1);
  }
  return ledger;
}

}  // namespace pelluna
