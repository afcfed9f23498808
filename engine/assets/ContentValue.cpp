/*
 * Converts parsed content into the types that loaders ask for. Scalars stay text until an As
 * method reads them, so the field that is read decides what "12" means. A value that does not fit
 * goes through Fail, which throws a ContentError with the place of that value. Where a list or map
 * is expected, nothing is accepted and has no entries.
 */
#include "engine/assets/ContentValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/assets/ContentPath.h"
#include "engine/assets/Palette.h"

namespace pelluna {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  // std::from_chars does not accept a leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  T number{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must take up the whole text: "12px" is refused although 12 could be read from it.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // std::from_chars also reads "inf" and "nan", which are refused here.
    if (!std::isfinite(number)) return std::nullopt;
  }
  return number;
}

[[noreturn]] void FailExpecting(const ContentValue& value, std::string_view expected) {
  std::string found = value.IsText()   ? fmt::format("\"{}\"", value.text)
                      : value.IsList() ? fmt::format("a list of {}", value.items.size())
                      : value.IsMap()  ? "a map"
                                       : "nothing";
  // Names the key where there is one, as in: size: expected a number, found "big".
  std::string subject = value.key.empty() ? "" : value.key + ": ";
  value.Fail(fmt::format("{}expected {}, found {}", subject, expected, found));
}

template <class T>
T ReadNumber(const ContentValue& value, std::string_view expected) {
  std::optional<T> number = value.IsText() ? ParseNumber<T>(value.text) : std::nullopt;
  if (!number) FailExpecting(value, expected);
  return *number;
}

/// Reads `fewest` to `most` numbers over `parts`, or one number into all of them.
std::array<float, 4> ReadParts(const ContentValue& value, size_t fewest, size_t most, std::array<float, 4> parts = {}) {
  if (value.IsNumber()) {
    // Fills all four parts, defaults included, so a lone 2 read as a Vector3 gives (2, 2, 2)
    // whatever `z` is.
    parts.fill(value.AsFloat());
    return parts;
  }
  if (!value.IsList() || value.items.size() < fewest || value.items.size() > most) {
    FailExpecting(value, fmt::format("a list of {} numbers", most));
  }
  // Parts beyond the end of a shorter list keep the defaults that were passed in.
  for (size_t i = 0; i < value.items.size(); ++i) parts[i] = value.items[i].AsFloat();
  return parts;
}

std::string Joined(std::initializer_list<std::string_view> names) {
  std::string joined;
  for (std::string_view name : names) joined.append(joined.empty() ? "" : ", ").append(name);
  return joined;
}

}  // namespace

// Tests as double, so 1e300 is a number here although AsFloat refuses it as out of range.
bool ContentValue::IsNumber() const { return IsText() && ParseNumber<double>(text); }

const std::string& ContentValue::AsText() const {
  if (!IsText()) FailExpecting(*this, "a text");
  return text;
}

bool ContentValue::AsBool() const {
  if (!IsText() || (text != "true" && text != "false")) FailExpecting(*this, "true or false");
  return text == "true";
}

// "3.0" is refused, because reading a whole number stops at the dot.
int ContentValue::AsInt() const { return ReadNumber<int>(*this, "a whole number"); }
int64_t ContentValue::AsInt64() const { return ReadNumber<int64_t>(*this, "a whole number"); }
float ContentValue::AsFloat() const { return ReadNumber<float>(*this, "a number"); }
double ContentValue::AsDouble() const { return ReadNumber<double>(*this, "a number"); }

Vector2 ContentValue::AsVector2() const {
  auto parts = ReadParts(*this, 2, 2);
  return {parts[0], parts[1]};
}

Vector3 ContentValue::AsVector3(float z) const {
  // With a `z` of 5, [1, 2] gives (1, 2, 5).
  auto parts = ReadParts(*this, 2, 3, {0, 0, z, 0});
  return {parts[0], parts[1], parts[2]};
}

Vector4 ContentValue::AsVector4() const {
  auto parts = ReadParts(*this, 4, 4);
  return {parts[0], parts[1], parts[2], parts[3]};
}

Color ContentValue::AsColor() const {
  if (IsList()) {
    // A list of three is opaque, as alpha defaults to 1.
    auto parts = ReadParts(*this, 3, 4, {0, 0, 0, 1});
    return {parts[0], parts[1], parts[2], parts[3]};
  }
  std::string_view name = text;
  std::optional<float> percent = 100;
  // Splits at the last space, and only when the text ends in a percent sign, so names with spaces
  // stay whole. In "red 50%" the space is at 3 and the size is 7, so the two characters from 4 on,
  // "50", are read.
  if (size_t space = name.rfind(' '); space != name.npos && name.ends_with('%')) {
    percent = ParseNumber<float>(name.substr(space + 1, name.size() - space - 2));
    name = name.substr(0, space);
  }
  std::optional<Color> color = Palette::Find(name);
  // A percentage that cannot be read fails just like an unknown name.
  if (!color || !percent) FailExpecting(*this, "a palette name or a colour in hex");
  // Scales the alpha that the colour already has: 0.5 at 50% becomes 0.25.
  color->a *= *percent / 100;
  return *color;
}

// Gives the position in `names`, ignoring case, so the order of that list is part of what the
// caller relies on.
int ContentValue::AsChoice(std::initializer_list<std::string_view> names) const {
  int index = 0;
  for (std::string_view name : names) {
    if (IsText() && ContentPath::Fold(name) == ContentPath::Fold(text)) return index;
    ++index;
  }
  FailExpecting(*this, "one of " + Joined(names));
}

const std::vector<ContentValue>& ContentValue::AsList() const {
  if (!IsList() && !IsNothing()) FailExpecting(*this, "a list");
  return items;
}

const std::vector<ContentValue>& ContentValue::AsMap() const {
  if (!IsMap() && !IsNothing()) FailExpecting(*this, "a map");
  return items;
}

const ContentValue* ContentValue::Find(std::string_view name) const {
  for (const ContentValue& entry : AsMap()) {
    // A key with nothing after it counts as absent. If a key occurs twice, the first entry
    // decides.
    if (entry.key == name) return entry.IsNothing() ? nullptr : &entry;
  }
  return nullptr;
}

const ContentValue& ContentValue::operator[](std::string_view name) const {
  const ContentValue* entry = Find(name);
  // There is no entry to point at, so the error carries the place of the map.
  if (!entry) Fail(fmt::format("\"{}\" is missing", name));
  return *entry;
}

void ContentValue::AllowKeys(std::initializer_list<std::string_view> names) const {
  for (const ContentValue& entry : AsMap()) {
    if (std::find(names.begin(), names.end(), entry.key) == names.end()) {
      // Fails on the entry, so that the message shows the line of the unknown key and not that of
      // the map.
      entry.Fail(fmt::format("unknown key \"{}\"; there are {}", entry.key, Joined(names)));
    }
  }
}

void ContentValue::Fail(std::string_view problem) const { throw ContentError(place, problem); }

ContentValue ContentValue::WithText(std::string_view newText) const {
  // Key, place and scope are kept, so an error in the new text still points to where the old one
  // was written. The result counts as unquoted.
  return {Shape::Text, false, key, std::string(newText), {}, place, scope};
}

}  // namespace pelluna
