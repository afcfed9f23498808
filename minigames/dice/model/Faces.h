#pragma once

#include <span>
#include <string>

#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"

namespace pelluna::Dice {

/// The kinds of die that both dice games throw. Both read their faces from the same tables.
enum class Kind { None, D4, D6, D8, D10, D12, D20 };

/// "d4" ... "d20"; any other text is no kind.
Kind KindNamed(const std::string& name);
const char* KindName(Kind kind);
int SideCount(Kind kind);
/// The direction of a face in the die's own frame; the zero vector for a face the kind does not have.
Vector3 HitVector(Kind kind, int side);
/// Every face vector of the kind, face 1 first.
std::span<const Vector3> FaceVectors(Kind kind);

/// The diner's reading: the first face whose vector lies within about 11.5 degrees of `up` (the world's up in the
/// die's frame), or 0.
int ReadNearFace(Kind kind, Vector3 up);
/// The board's reading: of the faces within `margin` of `up` on every axis, the one with the smallest sum of axis
/// distances (the earlier of two equal ones), or 0.
int ReadClosestFace(Kind kind, Vector3 up, float margin = 0.65f);

/// The dishes on the faces of the diner's die. Faces outside 1..10, and 0 for no face read, show a Dessert.
const char* GetDinerTheme(int face);
int GetDinerValue(int face);
/// -1 for a text that is no dish.
int GetDinerValue(const std::string& dish);
/// The rotation that shows a face's dish on the tray; the identity outside 1..10.
Quaternion GetRotation(int face);

/// A throw such as "1d10", "d6" or "3D6": how many dice of which kind. A text without a "d" throws nothing; a
/// count that is no whole number, or below 1, throws none.
struct Throw {
  bool valid = false;
  int count = 0;
  std::string kind;
};
Throw ParseNotation(const std::string& notation);

}  // namespace pelluna::Dice
