/*
 * Holds the face tables of the dice and reads which face looks up. A reading compares the world's
 * up, given in the die's own frame, with the face vectors, strictly in ReadNearFace and loosely in
 * ReadClosestFace. Face numbers start at 1 while table rows start at 0, and 0 stands for no face.
 * The diner's dishes and tray rotations hang on the same numbers, and ParseNotation turns a text
 * into a count and a kind.
 */
#include "minigames/dice/model/Faces.h"

#include <cctype>
#include <cstdlib>

namespace pelluna::Dice {
namespace {

// In these tables row 0 is face 1, and the number of rows is what SideCount reports, so moving or
// adding a row renumbers the faces.
constexpr Vector3 kD4[] = {
    {0, 0, 1},
    {-0.81f, -0.47f, -0.33f},
    {0.81f, -0.47f, -0.33f},
    {0, 0.94f, -0.33f},
};
// Opposite faces add up to seven: rows 0 and 5, faces 1 and 6, point opposite ways along z.
constexpr Vector3 kD6[] = {
    {0, 0, 1}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1},
};
constexpr Vector3 kD8[] = {
    {-0.577f, -0.577f, 0.577f}, {0.577f, -0.577f, -0.577f}, {0.577f, -0.577f, 0.577f}, {-0.577f, -0.577f, -0.577f},
    {0.577f, 0.577f, 0.577f},   {-0.577f, 0.577f, -0.577f}, {-0.577f, 0.577f, 0.577f}, {0.577f, 0.577f, -0.577f},
};
constexpr Vector3 kD10[] = {
    {0.45160353f, -0.5727754f, 0.6840925f},  {0.46917728f, 0.5455876f, -0.69441116f},
    {-0.67263085f, 0.2482428f, 0.69709635f}, {-0.03919098f, -0.7272242f, -0.6852803f},
    {-0.014995226f, 0.7173483f, 0.6965534f}, {0.6971227f, -0.20656969f, -0.6865486f},
    {-0.406527f, -0.6055675f, 0.6841227f},   {-0.43181628f, 0.57718146f, -0.69310623f},
    {0.69407076f, 0.2126642f, 0.6877789f},   {-0.6693697f, -0.26991f, -0.69216526f},
};
constexpr Vector3 kD12[] = {
    {0.8502448f, -0.52638716f, -0.00057320466f},
    {0.85035527f, 0.5262087f, -0.0006437808f},
    {-0.5267238f, 0.00013238718f, 0.8500365f},
    {0.52603865f, -0.0003340311f, 0.8504606f},
    {0.00046671723f, -0.85075647f, -0.5255599f},
    {0.00015833903f, -0.8503698f, 0.5261855f},
    {0.0056331977f, 0.8480724f, -0.52985036f},
    {0, 0.8507212f, 0.5256172f},
    {-0.5258214f, -0.000106384876f, -0.850595f},
    {0.5257767f, 0, -0.85062265f},
    {-0.85059565f, -0.52582043f, 0},
    {-0.85060906f, 0.5257986f, 0.00012799256f},
};
constexpr Vector3 kD20[] = {
    {0.93427587f, -0.00053304946f, -0.35655063f},
    {-0.5773959f, -0.5769286f, 0.577726f},
    {0, 0.3567771f, -0.93418956f},
    {0.0015878519f, 0.35726112f, 0.9340032f},
    {0.5774634f, -0.57736474f, 0.5772227f},
    {-0.3567537f, 0.9341985f, 0},
    {0.57739174f, -0.5772239f, -0.57743526f},
    {-0.93411046f, -0.00034121916f, -0.3569839f},
    {0.35746127f, 0.93392795f, 0},
    {-0.5776718f, -0.5763761f, -0.5780017f},
    {0.5770598f, 0.57699907f, 0.5779914f},
    {-0.35680333f, -0.93417954f, -0.00017038858f},
    {0.9342575f, 0.0003841604f, 0.35659885f},
    {-0.57718325f, 0.57743865f, 0.57742894f},
    {0.35688302f, -0.9341491f, -0.00015898429f},
    {-0.5773306f, 0.5773624f, -0.5773579f},
    {0, -0.35681468f, -0.9341752f},
    {0, -0.35679197f, 0.93418384f},
    {0.57746756f, 0.5774447f, -0.5771385f},
    {-0.9336434f, 0, 0.35820383f},
};
// One row per face 1 to 10; GetRotation checks against that fixed range, not against the size of
// the table.
constexpr Quaternion kTray[] = {
    {-0.21949233f, 0.6893321f, 0.6637341f, 0.19000383f},   {-0.22897546f, -0.6590972f, 0.67737806f, -0.2330668f},
    {0.57578814f, 0.45208877f, 0.41477513f, -0.54041237f}, {0.6439104f, -0.08866545f, 0.060932945f, 0.7574992f},
    {0.7622416f, 0.049778074f, 0.06632475f, -0.6419587f},  {0.54836565f, 0.34130523f, -0.4312068f, 0.6299735f},
    {0.19580387f, 0.7130354f, 0.65129834f, -0.17044637f},  {-0.15960652f, 0.67679447f, -0.69824433f, -0.17008798f},
    {-0.5812951f, 0.45259833f, 0.40536004f, 0.54123384f},  {-0.52482283f, 0.45695087f, -0.477407f, -0.53650683f},
};

struct Dish {
  const char* name;
  int value;
};
// A dish that appears twice must carry the same value in each row, as the lookup by name stops at
// the first match. The names are also compared as text in Diner::ChangeDiceCount, where an unknown
// one counts as a Dessert.
constexpr Dish kDishes[] = {{"Spaghetti", 4}, {"Salad", 4},  {"Coffee", 2},    {"Dessert", 7}, {"Burger", 4},
                            {"Salad", 4},     {"Burger", 4}, {"Spaghetti", 4}, {"Coffee", 2},  {"Coffee", 2}};
constexpr Dish kDessert = {"Dessert", 7};

const Dish& DishOn(int face) { return face >= 1 && face <= 10 ? kDishes[face - 1] : kDessert; }

}  // namespace

Kind KindNamed(const std::string& name) {
  if (name == "d4") return Kind::D4;
  if (name == "d6") return Kind::D6;
  if (name == "d8") return Kind::D8;
  if (name == "d10") return Kind::D10;
  if (name == "d12") return Kind::D12;
  if (name == "d20") return Kind::D20;
  return Kind::None;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::D4: return "d4";
    case Kind::D6: return "d6";
    case Kind::D8: return "d8";
    case Kind::D10: return "d10";
    case Kind::D12: return "d12";
    case Kind::D20: return "d20";
    case Kind::None: break;
  }
  return "";
}

std::span<const Vector3> FaceVectors(Kind kind) {
  switch (kind) {
    case Kind::D4: return kD4;
    case Kind::D6: return kD6;
    case Kind::D8: return kD8;
    case Kind::D10: return kD10;
    case Kind::D12: return kD12;
    case Kind::D20: return kD20;
    case Kind::None: break;
  }
  return {};
}

int SideCount(Kind kind) { return static_cast<int>(FaceVectors(kind).size()); }

Vector3 HitVector(Kind kind, int side) {
  const auto faces = FaceVectors(kind);
  return side >= 1 && side <= static_cast<int>(faces.size()) ? faces[side - 1] : Vector3{};
}

// The dot product of two unit vectors is the cosine of the angle between them. A d6 tilted by 20
// degrees gives about 0.94 for its nearest face and so reads 0.
int ReadNearFace(Kind kind, Vector3 up) {
  for (int side = 1; side <= SideCount(kind); ++side) {
    const Vector3 h = HitVector(kind, side);
    if (h.SqrMagnitude() < 9.99999944e-11f) continue;
    const double dot = double(h.x) * up.x + double(h.y) * up.y + double(h.z) * up.z;
    if (dot > 0.98) return side;
  }
  return 0;
}

int ReadClosestFace(Kind kind, Vector3 up, float margin) {
  int value = 0;
  // Also a limit: a face whose three distances add up to 1.5 or more is refused even when each
  // lies within the margin.
  float best = 1.5f;
  const auto inside = [margin](float t, float v) { return v - margin < t && t < v + margin; };
  for (int side = 1;; ++side) {
    const Vector3 h = HitVector(kind, side);
    // This ends the loop: HitVector gives the zero vector past the last face, and at once for
    // Kind::None.
    if (h.SqrMagnitude() < 9.99999944e-11f) break;
    // For a d6 and the default margin, up (0.6, 0, 0.8) is 0.6 and 0.2 away from face 1 and reads
    // 1, while up (0.71, 0, 0.71) is too far from both neighbours and reads 0.
    if (!inside(up.x, h.x) || !inside(up.y, h.y) || !inside(up.z, h.z)) continue;
    const float d = std::abs(up.x - h.x) + std::abs(up.y - h.y) + std::abs(up.z - h.z);
    if (d < best) best = d, value = side;
  }
  return value;
}

const char* GetDinerTheme(int face) { return DishOn(face).name; }
int GetDinerValue(int face) { return DishOn(face).value; }

int GetDinerValue(const std::string& dish) {
  for (const Dish& known : kDishes)
    if (dish == known.name) return known.value;
  return -1;
}

Quaternion GetRotation(int face) { return face >= 1 && face <= 10 ? kTray[face - 1] : Quaternion::Identity(); }

Throw ParseNotation(const std::string& notation) {
  std::string text = notation;
  // The cast keeps bytes above 127 from reaching tolower as negative numbers, which it does not
  // accept.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Throw result;
  const auto d = text.find('d');
  if (d == std::string::npos) return result;
  result.valid = true;
  // Without a number in front one die is meant, and the whole text is its kind.
  if (d == 0) {
    result.count = 1;
    result.kind = text;
    return result;
  }
  const std::string count = text.substr(0, d);
  char* end = nullptr;
  const long n = std::strtol(count.c_str(), &end, 10);
  // The kind ends at a second "d": "2d6d8" gives two dice of kind "d6".
  const auto next = text.find('d', d + 1);
  result.kind = "d" + text.substr(d + 1, next == std::string::npos ? std::string::npos : next - d - 1);
  // The number must use up the whole text before the "d" and is capped at 100. "3d6" gives 3,
  // while "2xd6" and "0d6" give 0 with valid still true.
  result.count = *end == '\0' && n > 0 ? static_cast<int>(std::min(n, 100L)) : 0;
  return result;
}

}  // namespace pelluna::Dice
