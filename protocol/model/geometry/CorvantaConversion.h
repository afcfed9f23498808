#pragma once

#include "core/collections/List.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "core/object/Ref.h"
#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxInventoryPosition;
class PlxObjectPosition;
class PlxPlayerAvatar;
class PlxPosition;
class PlxQth;

/// Converts between the engine's floats and the servers' integer hundredths and texts. A text with a part that is not
/// a number throws FormatError.
class CorvantaConversion {
 public:
  /// Server units in one engine unit, and the reverse.
  static constexpr float ConversionSceneFactor = 100;
  static constexpr float serverPrecision = 0.01f;

  struct Spawn {
    Vector3 position;
    Vector3 eulerAngles;
    String tag;
  };

  static Vector3 ToVexoVector3(Vector3 serverUnits);
  static Vector3 ToVexoVector3(const Ref<PlxObjectPosition>& position, float divisor = ConversionSceneFactor);
  /// None is logged and gives zero.
  static Vector3 ToVexoVector3(const Ref<PlxPosition>& position);
  static Vector3 ToVexoVector3(const Ref<PlxPlayerAvatar>& pet);
  /// Needs at least three numbers.
  static Vector3 ToVexoVector3(std::string_view text);
  /// None gives all zeros.
  static Quaternion ToVexoQuaterion(const Ref<PlxQth>& qth);
  /// Four numbers are a quaternion, three are Euler angles in degrees, fewer give the identity.
  static Quaternion QuaternionFromString(std::string_view text);
  /// Anything but three numbers gives the identity.
  static Quaternion StringEulerAnglesToQuaternion(std::string_view text);
  /// Reads "x,y,z", then three angles if they are there, then a tag.
  static Spawn ToVexoSpawnPosition(std::string_view text);
  /// Unpacks the first 16 hexadecimal digits. An empty text gives none.
  static PlxOID UUIDToOID(std::string_view text);

  static Ref<PlxPosition> ToCorvantaPosition(Vector3 position, int t = 0);
  static List<Ref<PlxPosition>> ToCorvantaPosition(const List<Vector3>& positions);
  static Ref<PlxObjectPosition> ToCorvantaObjectPosition(Vector3 position);
  static Ref<PlxInventoryPosition> ToCorvantaInventoryPosition(Vector3 position, Quaternion rotation);
  static Ref<PlxQth> ToCorvantaQth(Quaternion rotation);
  static List<Ref<PlxQth>> ToCorvantaQth(const List<Quaternion>& rotations);
  /// "(0.00, 0.71, 0.00, 0.71)"
  static String QuaternionToString(Quaternion rotation);

  static Vector3 SnapToGrid(Vector3 position);
  /// True when the move is large enough to show on the server's grid.
  static bool WithinServerPrecision(Vector3 newTarget, Vector3 oldTarget);
};

}  // namespace pelluna
