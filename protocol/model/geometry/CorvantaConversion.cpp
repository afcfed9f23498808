/*
 * Turns engine floats into the server's whole hundredths and back, and reads or writes positions
 * and rotations as text. Going out, each coordinate is multiplied by 100 and rounded; coming in,
 * it is divided by 100 by default, while angles and quaternions are never scaled. The text readers
 * split first and check the number of parts before they index any. Nothing is kept between calls.
 */
#include "protocol/model/geometry/CorvantaConversion.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "core/math/Math.h"
#include "core/text/Format.h"
#include "core/text/Parse.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {
namespace {

using Parts = std::vector<std::string_view>;

constexpr std::string_view kSpawnSeparators = ", ;";
constexpr std::string_view kQuaternionSeparators = ",{}()";

// Runs of separators count as one, so no part is ever empty: "1,, 2" with the spawn separators
// gives "1" and "2". The parts are views into the text and must not outlive it.
Parts Split(std::string_view text, std::string_view separators) {
  Parts parts;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    // At the last part this may be npos: substr then takes the rest, and the next search finds
    // nothing, which ends the loop.
    const size_t end = text.find_first_of(separators, start);
    parts.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return parts;
}

// The caller must have checked that three parts exist from first on.
Vector3 ReadVector(const Parts& parts, size_t first) {
  return {Parse::Float(parts[first]), Parse::Float(parts[first + 1]), Parse::Float(parts[first + 2])};
}

template <class Position>
Vector3 ServerVector(const Position& position) {
  return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(position.z)};
}

/// Multiplies in single precision, then rounds half to even.
int ToServerUnits(float value) { return Math::RoundToInt(value * CorvantaConversion::ConversionSceneFactor); }

// Half a unit goes to the even neighbour: 0.125 becomes 12.5, then 12, then 0.12.
float Snap(float value) { return static_cast<float>(ToServerUnits(value)) * CorvantaConversion::serverPrecision; }

}  // namespace

Vector3 CorvantaConversion::ToVexoVector3(Vector3 serverUnits) { return serverUnits / ConversionSceneFactor; }

// The position must not be none here, unlike in the PlxPosition overload.
Vector3 CorvantaConversion::ToVexoVector3(const Ref<PlxObjectPosition>& position, float divisor) {
  return ServerVector(*position) / divisor;
}

Vector3 CorvantaConversion::ToVexoVector3(const Ref<PlxPosition>& position) {
  if (position) return ToVexoVector3(ServerVector(*position));
  Log::Error("Don't send null fromPos into PositionConversion.ToVexoVector3.  Returning Vector3.zero");
  return {};
}

Vector3 CorvantaConversion::ToVexoVector3(const Ref<PlxPlayerAvatar>& pet) { return ToVexoVector3(ServerVector(*pet)); }

Vector3 CorvantaConversion::ToVexoVector3(std::string_view text) {
  const Parts parts = Split(text, kSpawnSeparators);
  if (parts.size() < 3) throw FormatError("'{}' is not a position", text);
  return ToVexoVector3(ReadVector(parts, 0));
}

Quaternion CorvantaConversion::ToVexoQuaterion(const Ref<PlxQth>& qth) {
  return qth ? Quaternion(qth->x, qth->y, qth->z, qth->w) : Quaternion(0, 0, 0, 0);
}

Quaternion CorvantaConversion::QuaternionFromString(std::string_view text) {
  const Parts parts = Split(text, kQuaternionSeparators);
  if (parts.size() < 3) return Quaternion::Identity();
  const Vector3 first = ReadVector(parts, 0);
  if (parts.size() == 3) return Quaternion::Euler(first);
  return {first.x, first.y, first.z, Parse::Float(parts[3])};
}

Quaternion CorvantaConversion::StringEulerAnglesToQuaternion(std::string_view text) {
  const Parts parts = Split(text, kSpawnSeparators);
  return parts.size() == 3 ? Quaternion::Euler(ReadVector(parts, 0)) : Quaternion::Identity();
}

// "100,200,300,0,90,0,door" gives position (1, 2, 3), angles (0, 90, 0) and the tag door. With
// four or five parts the angles keep their default, and fewer than three leave the whole spawn at
// its defaults.
CorvantaConversion::Spawn CorvantaConversion::ToVexoSpawnPosition(std::string_view text) {
  const Parts parts = Split(text, kSpawnSeparators);
  Spawn spawn;
  if (parts.size() >= 3) spawn.position = ToVexoVector3(ReadVector(parts, 0));
  if (parts.size() >= 6) spawn.eulerAngles = ReadVector(parts, 3);
  if (parts.size() >= 7) spawn.tag = parts[6];
  return spawn;
}

PlxOID CorvantaConversion::UUIDToOID(std::string_view text) {
  constexpr size_t kDigits = 16;
  if (text.empty()) return {};
  std::string digits(text);
  // Dashes go first, so that the 16 digits are counted without them.
  std::erase(digits, '-');
  uint64_t packed = 0;
  // Sixteen hexadecimal digits fill 64 bits exactly, so the value cannot overflow; stopping short
  // of the sixteenth means that a character was no digit.
  if (digits.size() < kDigits ||
      std::from_chars(digits.data(), digits.data() + kDigits, packed, 16).ptr != digits.data() + kDigits) {
    throw FormatError("'{}' is not an instance id", text);
  }
  // The bits are kept as they are, so a first digit of 8 or more gives a negative number; sixteen
  // f's give -1.
  return PlxOID(static_cast<int64_t>(packed));
}

Ref<PlxPosition> CorvantaConversion::ToCorvantaPosition(Vector3 position, int t) {
  return New<PlxPosition>(ToServerUnits(position.x), ToServerUnits(position.y), ToServerUnits(position.z), t);
}

List<Ref<PlxPosition>> CorvantaConversion::ToCorvantaPosition(const List<Vector3>& positions) {
  // Each position gets t = 0.
  return positions.Select([](Vector3 position) { return ToCorvantaPosition(position); });
}

Ref<PlxObjectPosition> CorvantaConversion::ToCorvantaObjectPosition(Vector3 position) {
  return New<PlxObjectPosition>(ToServerUnits(position.x), ToServerUnits(position.y), ToServerUnits(position.z));
}

Ref<PlxInventoryPosition> CorvantaConversion::ToCorvantaInventoryPosition(Vector3 position, Quaternion rotation) {
  return New<PlxInventoryPosition>(ToServerUnits(position.x), ToServerUnits(position.y), ToServerUnits(position.z),
                                   QuaternionToString(rotation));
}

Ref<PlxQth> CorvantaConversion::ToCorvantaQth(Quaternion rotation) {
  const auto qth = New<PlxQth>();
  qth->x = rotation.x;
  qth->y = rotation.y;
  qth->z = rotation.z;
  qth->w = rotation.w;
  return qth;
}

List<Ref<PlxQth>> CorvantaConversion::ToCorvantaQth(const List<Quaternion>& rotations) {
  return rotations.Select([](Quaternion rotation) { return ToCorvantaQth(rotation); });
}

String CorvantaConversion::QuaternionToString(Quaternion rotation) {
  const auto text = [](float component) { return Format::Fixed(component, 2); };
  return fmt::format("({}, {}, {}, {})", text(rotation.x), text(rotation.y), text(rotation.z), text(rotation.w));
}

Vector3 CorvantaConversion::SnapToGrid(Vector3 position) {
  return {Snap(position.x), Snap(position.y), Snap(position.z)};
}

bool CorvantaConversion::WithinServerPrecision(Vector3 newTarget, Vector3 oldTarget) {
  // The difference is rounded, axis by axis, not the two ends: 0.004 on each axis gives 0 and
  // false, while 0.006 on one gives 1 unit and true.
  const Vector3 move = SnapToGrid(newTarget - oldTarget);
  return move.x != 0 || move.y != 0 || move.z != 0;
}

}  // namespace pelluna
