/*
 * Looks up colours by name first and by hex digits second, and keeps a hash of the whole named
 * set.
 */
#include "engine/assets/Palette.h"

#include <charconv>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/ContentValue.h"

namespace pelluna {
namespace {

using Colors = std::map<std::string, Color, std::less<>>;

Colors Basics() { return {{"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"clear", {0, 0, 0, 0}}}; }

Colors& Named() {
  static Colors colors = Basics();
  return colors;
}

// Zero stands for "not computed yet", which Fingerprint checks for.
uint64_t& Fingerprinted() {
  static uint64_t fingerprint = 0;
  return fingerprint;
}

// "#f80" doubles to "ff8800", gains "ff" for full opacity and gives red 1, green 136/255 and blue
// 0. Text that from_chars does not read to its end is no colour.
std::optional<Color> ParseHex(std::string_view text) {
  std::string digits(text.substr(text.starts_with('#') ? 1 : 0));
  if (text.starts_with('#') && digits.size() == 3) {
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  }
  if (digits.size() == 6) digits += "ff";
  uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    return std::nullopt;
  }
  auto channel = [&](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Color> Palette::Find(std::string_view nameOrHex) {
  auto found = Named().find(nameOrHex);
  return found != Named().end() ? found->second : ParseHex(nameOrHex);
}

void Palette::Set(const ContentValue& colors) {
  Named() = Basics();
  for (const ContentValue& entry : colors.AsMap()) {
    Color color = entry.AsColor();
    Named()[entry.key] = color;
  }
  std::string all;
  // The map iterates in name order, so the order in which the entries were written does not change
  // the hash.
  for (const auto& [name, color] : Named()) {
    all += name;
    all += '\0';
    all.append(reinterpret_cast<const char*>(&color), sizeof color);
  }
  Fingerprinted() = std::hash<std::string>()(all);
}

uint64_t Palette::Fingerprint() {
  // Without an earlier Set, this installs the basics alone and hashes those.
  if (!Fingerprinted()) Set({});
  return Fingerprinted();
}

}  // namespace pelluna
