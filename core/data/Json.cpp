/*
 * Implements Json as a tagged value, where `kind` tells which of the fields holds the content. The
 * nlohmann library handles the text form: Parse converts its tree into Json values and ToString
 * converts back. The As methods convert between kinds and report a mismatch through ThrowIsNot.
 * Lookups that find nothing return one shared null, while Set and Add turn a null into a
 * container.
 */
#include "core/data/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <utility>

#include "core/diagnostics/Error.h"
#include "core/text/Parse.h"

namespace pelluna {
namespace {

using Library = nlohmann::ordered_json;

/// Deeper documents are refused: copying or destroying them could exhaust the stack.
constexpr int kMaxDepth = 200;

Json FromLibrary(const Library& source) {
  if (source.is_boolean()) return source.get<bool>();
  // Must come before the next test, which also accepts unsigned numbers and would turn those above
  // the signed range negative.
  if (source.is_number_unsigned()) return source.get<uint64_t>();
  if (source.is_number_integer()) return source.get<int64_t>();
  if (source.is_number_float()) return source.get<double>();
  if (source.is_string()) return source.get_ref<const std::string&>();
  if (source.is_array()) {
    Json array = Json::Array();
    for (const Library& item : source) array.Add(FromLibrary(item));
    return array;
  }
  if (source.is_object()) {
    Json object = Json::Object();
    for (const auto& member : source.items()) object.Set(member.key(), FromLibrary(member.value()));
    return object;
  }
  return {};
}

Library ToLibrary(const Json& json) {
  Library result;
  switch (json.GetKind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: result = json.AsBool(); break;
    // AsDouble only decides the sign here. The value itself travels as an integer, so
    // 18446744073709551615 keeps all its digits.
    case Json::Kind::Integer: result = json.AsDouble() < 0 ? Library(json.AsInt64()) : Library(json.AsUInt64()); break;
    case Json::Kind::Real: result = json.AsDouble(); break;
    case Json::Kind::Text: result = json.AsString().Str(); break;
    case Json::Kind::Array:
      result = Library::array();
      for (const Json& item : json.Items()) result.push_back(ToLibrary(item));
      break;
    case Json::Kind::Object:
      result = Library::object();
      for (const auto& [key, value] : json.Members()) result[key] = ToLibrary(value);
      break;
  }
  return result;
}

const char* Describe(Json::Kind kind) {
  // The names follow the order of Json::Kind, whose value is the index, so a new kind needs its
  // name at the same position.
  constexpr const char* kNames[] = {"null",   "a truth value", "an integer", "a number",
                                    "a text", "an array",      "an object"};
  return kNames[static_cast<int>(kind)];
}

const Json& Null() {
  // One lasting instance lets operator[] return a reference even when it finds nothing.
  static const Json null;
  return null;
}

}  // namespace

Json::Json() = default;
Json::Json(Kind kind) : kind(kind) {}
Json::Json(double value) : kind(Kind::Real), real(value) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(Parse::TryDouble(fmt::format("{}", value)).value_or(value)) {}
Json::Json(const String& value) : kind(value.IsNone() ? Kind::Null : Kind::Text), text(value.Str()) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Takes a copy, so that a value can be replaced by one of its own members.
Json& Json::operator=(Json other) noexcept {
  // The fields are carried over one by one, so a new field must be added here too. The swaps leave
  // the old contents to `other`, which frees them on return.
  kind = other.kind;
  isUnsigned = other.isUnsigned;
  integer = other.integer;
  real = other.real;
  text.swap(other.text);
  items.swap(other.items);
  members.swap(other.members);
  return *this;
}

Json Json::Parse(std::string_view source) {
  const auto limitDepth = [](int depth, Library::parse_event_t, Library&) {
    // Stops the library while it is still parsing, before FromLibrary recurses through the tree.
    // This error is not a Library::exception, so it passes the handler below unchanged.
    if (depth > kMaxDepth) throw FormatError("The JSON is nested too deeply");
    return true;
  };
  try {
    return FromLibrary(Library::parse(source, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const Library::exception& error) {
    const std::string_view message = error.what();
    // Cuts the library's tag, such as "[json.exception.parse_error.101]", which ends at the first
    // space. Without a space, npos + 1 wraps to 0 and the message stays whole.
    throw FormatError("Malformed JSON: {}", message.substr(message.find(' ') + 1));
  }
}

std::string Json::ToString(Layout layout) const {
  // An indent of -1 puts everything on one line. The replace handler writes a substitute character
  // for invalid UTF-8, where the default would throw.
  return ToLibrary(*this).dump(layout == Layout::Indented ? 2 : -1, ' ', false, Library::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const {
  if (IsNull()) return fallback;
  // Arrays and objects end up in AsDouble as well, which throws for them.
  return IsText() ? Parse::Bool(text) : AsDouble() != 0;
}

int Json::AsInt(int fallback) const {
  const int64_t value = AsInt64(fallback);
  // Refuses instead of wrapping, so 3000000000 throws.
  if (!std::in_range<int>(value)) ThrowIsNot("a 32-bit integer");
  return static_cast<int>(value);
}

int64_t Json::AsInt64(int64_t fallback) const {
  if (IsNull()) return fallback;
  if (IsText()) return Parse::Int64(text);
  // A truth value is stored as 0 or 1 in `integer`. An integer above the signed range is left to
  // the next check, which refuses it because it is not a real.
  if (IsBool() || (kind == Kind::Integer && !isUnsigned)) return integer;
  // The negated comparison also catches NaN, which a plain `>=` would let through. It keeps the
  // cast below defined, since a real of 2^63 or more does not fit.
  if (kind != Kind::Real || !(std::abs(real) < 0x1p63)) ThrowIsNot("a 64-bit integer");
  return static_cast<int64_t>(real);
}

uint64_t Json::AsUInt64(uint64_t fallback) const {
  if (IsNull()) return fallback;
  if (IsText()) return Parse::UInt64(text);
  // Such a value is stored by its bits: 2^64 - 1 is held as -1, and the cast restores it.
  if (isUnsigned) return static_cast<uint64_t>(integer);
  // AsInt64 cuts the fraction before the sign is tested, so -0.5 gives 0 while -1 throws.
  if (AsInt64() < 0) ThrowIsNot("an unsigned integer");
  return static_cast<uint64_t>(AsInt64());
}

double Json::AsDouble(double fallback) const {
  switch (kind) {
    case Kind::Null: return fallback;
    case Kind::Bool:
    // With `isUnsigned` set, `integer` reads as negative, so the value must go through AsUInt64.
    case Kind::Integer: return isUnsigned ? static_cast<double>(AsUInt64()) : static_cast<double>(integer);
    case Kind::Real: return real;
    case Kind::Text: return Parse::Double(text);
    default: ThrowIsNot("a number");
  }
}

String Json::AsString(const String& fallback) const {
  if (IsNull()) return fallback;
  if (IsArray() || IsObject()) ThrowIsNot("a text");
  // Numbers and truth values give their JSON spelling, such as "true".
  return IsText() ? text : ToString();
}

void Json::Expect(Kind wanted) const {
  if (kind != wanted) ThrowIsNot(Describe(wanted));
}

void Json::ThrowIsNot(std::string_view what) const {
  // Numbers appear by value and other kinds by name, as in "expected a 32-bit integer, found
  // 3000000000".
  throw FormatError("expected {}, found {}", what, IsNumber() ? ToString() : Describe(kind));
}

// At most one of the two is filled, so the sum is the size of the array or object and 0 for other
// kinds.
int Json::Count() const { return static_cast<int>(items.size() + members.size()); }

const Json* Json::Find(std::string_view key) const {
  for (const Member& member : members) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  // The reference points into this value, so adding or removing members can invalidate it.
  return value ? *value : Null();
}

const Json& Json::operator[](int index) const {
  // cmp_less ranks -1 below any size, so negative indices need their own test.
  return index >= 0 && std::cmp_less(index, items.size()) ? items[static_cast<size_t>(index)] : Null();
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) kind = Kind::Object;
  Expect(Kind::Object);
  // An existing key is replaced where it stands, which keeps keys unique: setting a, b and a again
  // leaves the order a, b.
  for (Member& member : members) {
    if (member.key != key) continue;
    member.value = std::move(value);
    return *this;
  }
  members.push_back({std::string(key), std::move(value)});
  return *this;
}

Json& Json::Add(Json value) {
  if (IsNull()) kind = Kind::Array;
  Expect(Kind::Array);
  items.push_back(std::move(value));
  return *this;
}

bool Json::Remove(std::string_view key) {
  // The key is copied because it may be a view of a member's own key, which erasing moves or
  // destroys.
  return std::erase_if(members, [key = std::string(key)](const Member& member) { return member.key == key; }) > 0;
}

// Compares field by field, including the kind and the order of members, so the integer 1 does not
// equal the real 1.0.
bool Json::operator==(const Json& other) const = default;

void PrintTo(const Json& json, std::ostream* out) { *out << json.ToString(); }

}  // namespace pelluna
