#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace pelluna {

/// What a file was found sound with. While all of that stays the same, it needs no new check.
struct PassedCheck {
  /// Itself and every file that it looked for, by folded path; the hash is 0 for an absent one.
  std::map<std::string, uint64_t> files;
  std::map<std::string, uint64_t> classes;
  std::string deliveryId;
};

/// The builder's memory from one run to the next.
struct CheckLedger {
  /// Of what concerns every file, such as the palette.
  uint64_t commonHash = 0;
  std::map<std::string, PassedCheck> passed;

  std::string ToText() const;
  /// A text that is no ledger gives an empty one.
  static CheckLedger FromText(std::string_view text);
};

}  // namespace pelluna
