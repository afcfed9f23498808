/*
 * Checks the rooms of a home as the scene shows them: which sides have folded walls, open doors or
 * doors at all, and whether the main camera stands over a room's floor. Both steps look the home
 * and the room up again at each look, through a function given to `WaitOut` that returns an empty
 * string once satisfied and otherwise says what is wrong. The check of the sides turns them into
 * one line of names, which must equal the journey's text exactly.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/StepWords.h"
#include "world/homes/placement/FloorController.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/rooms/Door.h"
#include "world/homes/rooms/DoorController.h"
#include "world/homes/rooms/Room.h"

namespace pelluna {
namespace {

// This order is also the order of the names in the result, so a journey must write "BackLeft
// FrontRight", not the reverse.
constexpr std::pair<Side, const char*> kSides[] = {{Side::BackLeft, "BackLeft"},
                                                   {Side::BackRight, "BackRight"},
                                                   {Side::FrontLeft, "FrontLeft"},
                                                   {Side::FrontRight, "FrontRight"}};

/// The names of the sides that pass the test, or "none".
template <class Test>
std::string SidesWhere(Test test) {
  std::string names;
  for (const auto& [side, name] : kSides) {
    if (test(side)) names += (names.empty() ? "" : " ") + std::string(name);
  }
  return names.empty() ? "none" : names;
}

// A leaf counts as open once it is turned more than 5 degrees from no local rotation; a door
// without a leaf counts as closed.
bool HasOpenDoor(const Room& room, Side side) {
  const auto leaf = room.GetDoorController(side)->Object()->FindDescendant("Leaf");
  return leaf && Quaternion::Angle(leaf->LocalRotation(), {}) > 5;
}

std::string Describe(const Room& room, std::string_view aspect) {
  return SidesWhere([&](Side side) {
    if (aspect == "folds") {
      // A door folds with its wall, all but its way through.
      const auto opening = room.GetDoorController(side);
      // Without a door controller the list is empty and `all_of` holds, so the wall alone decides.
      const auto doors = opening ? opening->Object()->FindAllInChildren<Door>() : std::vector<Weak<Door>>();
      // Only a height of exactly 0 counts, so a wall still on its way down is not yet folded.
      return room.InteriorWall(side)->MobileComponent()->LocalScale().y == 0 &&
             std::all_of(doors.begin(), doors.end(), [](const Weak<Door>& door) { return door->IsFolded(); });
    }
    if (aspect == "opens") return HasOpenDoor(room, side);
    return room.HasDoor(side);
  });
}

const JourneyStep kRoom("room", "ROW COLUMN folds|opens|has doors \"SIDES\"", [](Driver& driver, StepWords& words) {
  // Braces evaluate from left to right, so the row is read before the column.
  const Cell cell{static_cast<int>(words.Number()), static_cast<int>(words.Number())};
  const std::string aspect = words.Text();
  if (aspect == "has") words.Expect("doors");
  const std::string wanted = words.Text();
  driver.WaitOut([&]() -> std::string {
    const auto property = FindInScene<HomeTheme>();
    const auto room = property ? property->RoomAt(cell) : nullptr;
    if (!room) return "there is no such room";
    const std::string sides = Describe(*room, aspect);
    return sides == wanted ? "" : "the sides are: " + sides;
  });
});

// Whether the camera that draws the screen stands over the room's floor, inside its walls, however high: not in the
// next room or out in the garden, looking at the room over or through a wall.
const JourneyStep kCameraInRoom("camera stands in room", "ROW COLUMN", [](Driver& driver, StepWords& words) {
  const Cell cell{static_cast<int>(words.Number()), static_cast<int>(words.Number())};
  driver.WaitOut([&]() -> std::string {
    const auto property = FindInScene<HomeTheme>();
    const auto room = property ? property->RoomAt(cell) : nullptr;
    if (!room) return "there is no such room";
    const Bounds floor = room->GetFloorController()->ContainerBounds();
    const Vector3 eye = Camera::Main()->Object()->Position();
    // A camera exactly on the floor's edge counts as outside: with x from 0 to 4, 3.9 passes and 4
    // does not.
    if (eye.x > floor.Min().x && eye.x < floor.Max().x && eye.z > floor.Min().z && eye.z < floor.Max().z) return "";
    return fmt::format(
        "the camera stands at {:.2f} {:.2f} {:.2f}, outside the floor from {:.2f} {:.2f} to {:.2f} {:.2f}", eye.x,
        eye.y, eye.z, floor.Min().x, floor.Min().z, floor.Max().x, floor.Max().z);
  });
});

}  // namespace
}  // namespace pelluna
