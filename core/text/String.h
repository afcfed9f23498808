#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "core/text/TextFormatter.h"

namespace pelluna {

/// UTF-8 text that may be none. None is the default; it reads as "" but does not equal "".
/// Splitting, trimming, case and the like are in core/text/Text.h.
class String {
 public:
  String() = default;
  String(std::nullptr_t) {}
  String(const char* text) : text(text ? text : ""), present(text != nullptr) {}
  String(std::string text) : text(std::move(text)), present(true) {}
  String(std::string_view text) : text(text), present(true) {}

  bool IsNone() const { return !present; }
  /// True for none and for "".
  bool IsEmpty() const { return text.empty(); }
  /// True unless none.
  explicit operator bool() const { return present; }
  /// This text, or `fallback` when it is none.
  String Or(const String& fallback) const { return present ? *this : fallback; }

  const std::string& Str() const { return text; }
  std::string_view View() const { return text; }
  const char* CStr() const { return text.c_str(); }
  operator const std::string&() const { return text; }
  operator std::string_view() const { return text; }

  /// The length in bytes.
  int Size() const { return static_cast<int>(text.size()); }
  /// The length in characters.
  int Length() const;

  bool Contains(std::string_view part) const { return text.find(part) != std::string::npos; }
  bool StartsWith(std::string_view part) const { return text.starts_with(part); }
  bool EndsWith(std::string_view part) const { return text.ends_with(part); }

  String& operator+=(std::string_view more) {
    text += more;
    present = true;
    return *this;
  }
  String& operator+=(char more) { return *this += std::string_view(&more, 1); }

  friend bool operator==(const String& a, const String& b) = default;
  friend bool operator==(const String& a, std::nullptr_t) { return !a.present; }
  friend bool operator==(const String& a, std::string_view b) { return a.present && a.text == b; }
  friend bool operator==(const String& a, const std::string& b) { return a.present && a.text == b; }
  friend bool operator==(const String& a, const char* b) { return b ? a == std::string_view(b) : !a.present; }
  /// Byte order, with none first.
  friend std::strong_ordering operator<=>(const String& a, const String& b) {
    return a.present != b.present ? a.present <=> b.present : a.text.compare(b.text) <=> 0;
  }

  friend String operator+(const String& a, const String& b) { return Joined(a, b); }
  friend String operator+(const String& a, const char* b) { return Joined(a, b ? b : ""); }
  friend String operator+(const char* a, const String& b) { return Joined(a ? a : "", b); }
  friend String operator+(const String& a, char b) { return Joined(a, std::string_view(&b, 1)); }

 private:
  static String Joined(std::string_view a, std::string_view b);

  std::string text;
  bool present = false;
};

/// How tests show a String.
void PrintTo(const String& text, std::ostream* out);

}  // namespace pelluna

template <>
struct std::hash<pelluna::String> {
  size_t operator()(const pelluna::String& text) const noexcept { return hash<string_view>()(text.View()); }
};

template <>
struct fmt::formatter<pelluna::String> : pelluna::TextFormatter {
  auto format(const pelluna::String& text, format_context& context) const { return Write(text.View(), context); }
};
