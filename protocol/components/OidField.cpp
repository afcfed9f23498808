/*
 * Teaches the scene type system to fill a PlxOID field from text. Describe registers a setter, and
 * the setter hands the text to ParseOid, which accepts four numbers joined by dashes. The field is
 * written only when the whole text parses, so malformed content leaves the previous id in place
 * and is reported by a false result.
 */
#include "protocol/components/OidField.h"

#include "core/text/Parse.h"

namespace pelluna {

namespace {

// Consumes the text from the front, one number per round. For "OID=4-15-0-733894719" the prefix
// goes first, then the rounds read 4, 15, 0 and 733894719, and these become the four arguments of
// the PlxOID.
std::optional<PlxOID> ParseOid(std::string_view text) {
  if (text.starts_with("OID=")) text.remove_prefix(4);
  int64_t parts[4];
  for (int part = 0; part < 4; ++part) {
    // The first three numbers end at the next dash. The last takes all that is left, so a surplus
    // part such as the "-5" in "1-2-3-4-5" is not ignored but ends up in the text of the fourth
    // number.
    const size_t dash = part < 3 ? text.find('-') : text.size();
    // Too few parts: "4-15" has no dash left when the second number is read, so the whole text is
    // refused.
    if (dash == text.npos) return std::nullopt;
    const std::optional<int64_t> number = Parse::TryInt64(text.substr(0, dash));
    // The first three parts must fit in a byte, 0 to 255, and the fourth may go up to kNumMask
    // inclusive. Checking here keeps an oversized number from reaching the constructor, and makes
    // the narrowing casts to int below lossless.
    if (!number || *number < 0 || (part < 3 && *number > 0xFF) || (part == 3 && *number > PlxOID::kNumMask)) {
      return std::nullopt;
    }
    parts[part] = *number;
    // Skips the number and its dash. In the last round dash equals the text's length, so dash + 1
    // would be one too many; the minimum limits it to what is there.
    text.remove_prefix(std::min(dash + 1, text.size()));
  }
  return PlxOID(static_cast<int>(parts[0]), static_cast<int>(parts[1]), static_cast<int>(parts[2]), parts[3]);
}

}  // namespace

void ValueTraits<PlxOID>::Describe(ValueType& type) {
  type.kind = ValueKind::Custom;
  // The lambda captures nothing and gets the field as an untyped pointer. The cast is right only
  // because this type description belongs to PlxOID, so the caller must pass the address of a
  // PlxOID.
  type.setText = [](void* value, std::string_view text) {
    const std::optional<PlxOID> parsed = ParseOid(text);
    if (parsed) *static_cast<PlxOID*>(value) = *parsed;
    return parsed.has_value();
  };
}

}  // namespace pelluna
