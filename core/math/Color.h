/*
 * Keeps colours in two forms, bytes for storage and floats for arithmetic, and converts between
 * them. Going from bytes to floats is an implicit constructor, so a Color32 can stand where a
 * Color is wanted; going back takes a ToColor32 call, which clamps and rounds. The operators treat
 * alpha like the other channels and clamp nothing, so a sum or a scaled colour may leave 0 to 1
 * until it is turned into bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/math/Vector4.h"

namespace pelluna {

/// A colour with one byte a channel, as pictures and vertices store it.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  constexpr bool operator==(const Color32&) const = default;
};

/// A display colour with straight alpha; channels run from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  // A default Color is fully transparent, while a default Color32 is opaque and the constructor
  // with three channels gives alpha 1.
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  constexpr Color(Color32 bytes) : r(bytes.r / 255.0f), g(bytes.g / 255.0f), b(bytes.b / 255.0f), a(bytes.a / 255.0f) {}

  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color White() { return {1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
  static constexpr Color Red() { return {1, 0, 0}; }
  static constexpr Color Green() { return {0, 1, 0}; }
  static constexpr Color Blue() { return {0, 0, 1}; }
  static constexpr Color Yellow() { return {1, 1, 0}; }
  static constexpr Color Cyan() { return {0, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1}; }

  /// An opaque colour from 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb) {
    // Each cast keeps the low 8 bits, so bits above the lowest 24 are dropped: 0xFF8000 gives 255,
    // 128 and 0. Alpha is left at its default of 255.
    return Color32{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
  }
  /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic web colour name.
  static std::optional<Color> Parse(std::string_view text);
  /// Hue, saturation and value all run from 0 to 1.
  static Color FromHsv(float hue, float saturation, float value);

  Vector3 ToHsv() const;
  Color32 ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
  /// "RRGGBB" or "RRGGBBAA", without a leading mark.
  std::string ToHex(bool withAlpha = false) const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The weights add up to 1, so a grey keeps its value, up to rounding. Alpha plays no part.
  constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
  constexpr bool operator==(const Color& other) const { return ToVector4() == other.ToVector4(); }

  // A `t` outside 0..1 runs past the ends: from 0.2 to 0.6 at 1.5 gives 0.8.
  static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
  static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }

 private:
  static uint8_t ToByte(float channel) {
    // NaN fails the test against 0 and becomes 0; casting it to a byte would be undefined. An
    // input of 0.5 scales to 127.5, which rounds to the even 128.
    return channel > 0 ? static_cast<uint8_t>(Math::Round(Math::Clamp01(channel) * 255)) : 0;
  }
};

}  // namespace pelluna
