/*
 * Converts colours from text and HSV and back. Parse sends "#" and digits to ParseDigits and looks
 * anything else up by name; the HSV pair treats hue as a fraction of a full turn, split into six
 * sectors.
 */
#include "core/math/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace pelluna {
namespace {

// Names must be in lower case here, because Parse lowers only the caller's text.
constexpr std::pair<std::string_view, uint32_t> kNames[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500},
    {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00}};

// Three or four digits give one per channel, six or eight give two. Without alpha digits, alpha
// stays 255.
std::optional<Color> ParseDigits(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  const size_t width = digits.size() <= 4 ? 1 : 2;
  uint8_t channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    // Parsing stops at the first character that is not a hex digit, so anything short of the full
    // width is refused.
    if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
    // Repeats the digit: F is 15 and gives 255, 8 gives 136, which is 0x88.
    if (width == 1) channels[i] *= 17;
  }
  return Color32{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseDigits(text.substr(1));
  for (const auto& [name, rgb] : kNames) {
    // Setting bit 0x20 lowers an ASCII letter, so "Red" finds "red". Both lengths are compared
    // too, so "redd" does not.
    if (std::equal(name.begin(), name.end(), text.begin(), text.end(),
                   [](char lower, char any) { return lower == (any | 0x20); }))
      return Hex(rgb);
  }
  return std::nullopt;
}

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float shift) {
    // For hue 0, red gets sector 5, clamps to 0 and keeps the full value; green (3) and blue (1)
    // both clamp to 1 and drop to value * (1 - saturation).
    const float sector = Math::Repeat(shift + hue * 6, 6);
    return value * (1 - saturation * Math::Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1)};
}

Vector3 Color::ToHsv() const {
  const float value = std::max({r, g, b});
  const float range = value - std::min({r, g, b});
  // Greys and black have no hue, and the divisions below would be by zero.
  if (range == 0 || value == 0) return {0, 0, value};
  // The largest channel picks the base sector: 0, 2 or 4. Magenta gives (0 - 1) / 1 = -1, which
  // Repeat turns from -1/6 into 5/6.
  const float sector = value == r ? (g - b) / range : (value == g ? 2 + (b - r) / range : 4 + (r - g) / range);
  return {Math::Repeat(sector / 6, 1), range / value, value};
}

std::string Color::ToHex(bool withAlpha) const {
  const Color32 bytes = ToColor32();
  // Alpha comes last, so cutting to six digits removes just that. There is no "#" in front, which
  // Parse would need.
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a).substr(0, withAlpha ? 8 : 6);
}

}  // namespace pelluna
