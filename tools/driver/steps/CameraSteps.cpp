#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/CameraBlender.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/PointerHit.h"
#include "engine/ui/pointer/Pointers.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyError.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/StepWords.h"
#include "tools/driver/Target.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {
namespace {

/// Empty once the main camera has come to rest on the virtual camera of that name.
std::string UnlessShowing(std::string_view name) {
  const auto blender = Camera::Main()->GetComponent<CameraBlender>();
  const auto live = blender->ActiveCamera();
  if (!live || blender->IsBlending()) return "the camera is on its way";
  return live->Object()->Name().View().starts_with(name) ? "" : fmt::format("it is {}", live->Object()->Path());
}

const JourneyStep kCamera("camera", "is NAME | spans DEGREES", [](Driver& driver, StepWords& words) {
  if (words.Accept("is")) {
    const std::string name = words.Text();
    driver.WaitOut([&] { return UnlessShowing(name); });
    return;
  }
  words.Expect("spans");
  const float wanted = words.Number();
  driver.WaitOut([&]() -> std::string {
    const float angle = Camera::Main()->fieldOfView;
    return std::abs(angle - wanted) < 0.5f ? "" : fmt::format("it spans {:.1f}", angle);
  });
});

const JourneyStep kShowsAll("camera shows all of", "TARGET", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  driver.WaitOut([&]() -> std::string {
    const auto seen = target.Sightings();
    if (seen.empty()) return target.ToString() + " does not show";
    const Rect screen({0, 0}, Screen::Size());
    const Rect area = seen.front().area;
    return screen.Contains(area.Min()) && screen.Contains(area.Max()) ? "" : "part of it is off the screen";
  });
});

// Whether an object looks towards the viewer, as a keeper at a counter should and one that shows its side or its back
// does not: on the ground plane, and within half a right angle either way.
const JourneyStep kFacedBy("camera is faced by", "TARGET", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  driver.WaitOut([&]() -> std::string {
    const auto objects = target.Objects();
    if (objects.empty() || !objects.front()) return target.ToString() + " is not there";
    const auto& object = objects.front();
    const Vector3 facing = object->Rotation() * Vector3::Forward();
    const Vector3 toCamera = Camera::Main()->Object()->Position() - object->Position();
    const Vector2 ahead = Vector2{facing.x, facing.z}.Normalized();
    const Vector2 back = Vector2{toCamera.x, toCamera.z}.Normalized();
    const float cosine = ahead.x * back.x + ahead.y * back.y;
    return cosine > std::sqrt(0.5f) ? ""
                                    : fmt::format("it looks {:.0f} degrees away from the camera",
                                                  std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180 / 3.14159265f);
  });
});

/// How near the pet must come to the tapped point, on the ground plane. The tap aims at height 0 and the pet's own
/// position is its feet, so a walk ends this close on flat ground; a point off the walking mesh or behind furniture
/// ends further away and should not be walked to.
constexpr float kArrived = 0.75f;
/// How much nearer the pet must have come for it to count as setting off towards the point.
constexpr float kSetOff = 0.25f;

/// How long a refused walk is watched for the pet setting off after all.
constexpr float kRefusalSeconds = 0.3f;

enum class Walk { Arrive, SetOff, Refused };

/// Taps a point of the ground and checks that the player's pet answers it: a tap that lands on something else (a
/// pet, a trigger, a sign) would otherwise leave the journey going on as if the walk had happened.
void WalkTo(Driver& driver, StepWords& words, Walk walk) {
  const Vector2 ground{words.Number(), words.Number()};
  const Vector3 point = Camera::Main()->WorldToScreenPoint({ground.x, 0, ground.y});
  if (point.z <= 0) throw JourneyError(fmt::format("{} {} is behind the camera", ground.x, ground.y));
  const Target tap = Target::Pixel(point.x, Screen::Size().y - point.y);
  const auto pet = PlayerInstancesController::CurrentPlayerAvatar();
  if (!pet) throw JourneyError("the player has no pet in this scene to walk");
  const float before = Vector2::Distance(pet->GetPosition().XZ(), ground);
  const Weak<SceneObject> hit = Pointers::TopHitAt(tap.Sightings().front().area.Center()).object;
  const std::string what = hit ? std::string(hit->Path().View()) : "nothing";
  Player::Of(driver).Tap(tap);
  const auto setOff = [&] { return Vector2::Distance(pet->GetPosition().XZ(), ground) <= before - kSetOff; };
  if (walk == Walk::Refused) {
    driver.Advance(kRefusalSeconds);
    if (pet && setOff()) throw JourneyError(fmt::format("the pet set off: the tap hit {}", what));
    return;
  }
  if (before < kArrived) return;
  driver.WaitOut([&]() -> std::string {
    if (!pet) return "the pet has gone";
    const Vector2 at = pet->GetPosition().XZ();
    const float left = Vector2::Distance(at, ground);
    if (!setOff()) return fmt::format("the pet did not set off: the tap hit {}", what);
    if (walk == Walk::SetOff || left < kArrived) return "";
    return fmt::format("the pet stopped at {:.1f} {:.1f}, {:.1f} short; the tap hit {}", at.x, at.y, left, what);
  });
}

const JourneyStep kWalkTo("walk to", "X Z",
                          [](Driver& driver, StepWords& words) { WalkTo(driver, words, Walk::Arrive); });
const JourneyStep kWalkTowards("walk towards", "X Z",
                               [](Driver& driver, StepWords& words) { WalkTo(driver, words, Walk::SetOff); });
const JourneyStep kCannotWalkTo("cannot walk to", "X Z",
                                [](Driver& driver, StepWords& words) { WalkTo(driver, words, Walk::Refused); });

/// How far apart the lines are that a covering is checked along, as a share of the piece's size, and the points on
/// them, in pixels: close enough to find the narrowest gap between two buttons.
constexpr int kCoverLines = 6;
constexpr float kCoverStep = 2;
/// How long a piece is given to slide into place before it is checked.
constexpr float kCoverSettle = 1;

/// The part of the screen that a piece of the interface takes: what of it shows and takes taps, and the gaps between
/// those.
std::optional<Rect> AreaTaken(const Weak<SceneObject>& piece) {
  std::optional<Rect> area;
  const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
    if (!object.IsActive()) return;
    const Weak<Graphic> graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsEnabled() && graphic->CatchesPointer()) {
      if (const std::optional<Rect> shown = Ui::VisibleArea(&object)) area = area ? area->Union(*shown) : *shown;
    }
    for (const Ref<SceneObject>& child : object.ChildList()) visit(*child);
  };
  if (piece) visit(*piece);
  return area;
}

/// Checks that a tap anywhere on a piece of the interface, on its controls or between them, is taken by the interface
/// and so can never reach the world behind it.
const JourneyStep kInterfaceCovers("interface covers", "TARGET", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  driver.WaitOut([&] { return target.Sightings().empty() ? target.ToString() + " does not show" : ""; });
  driver.Advance(kCoverSettle);
  const auto seen = target.Sightings();
  if (seen.empty()) throw JourneyError(target.ToString() + " does not show");
  const std::optional<Rect> taken = AreaTaken(seen.front().object);
  if (!taken) throw JourneyError(target.ToString() + " shows nothing that takes a tap");
  const Rect area = taken->Intersection(Rect({}, Screen::Size()));
  const auto check = [&](Vector2 point) {
    const PointerHit hit = Pointers::TopHitAt(point);
    if (hit.isInterface) return;
    const std::string what = hit.object ? std::string(hit.object->Path().View()) : "nothing";
    throw JourneyError(fmt::format("a tap at {:.0f},{:.0f} reaches {}", point.x, Screen::Size().y - point.y, what));
  };
  const Vector2 size = area.Max() - area.Min();
  for (int line = 0; line < kCoverLines; ++line) {
    const float share = (line + 0.5f) / kCoverLines;
    for (float x = area.Min().x + 1; x < area.Max().x - 1; x += kCoverStep) check({x, area.Min().y + size.y * share});
    for (float y = area.Min().y + 1; y < area.Max().y - 1; y += kCoverStep) check({area.Min().x + size.x * share, y});
  }
});

/// Less than this between two titles reads as one.
constexpr float kApartGap = 8;

/// Checks that two pieces of the interface, such as the titles of two buttons, lie apart on the screen, with a gap
/// between them, so that neither covers or crowds the other.
const JourneyStep kApart("apart", "TARGET from TARGET", [](Driver& driver, StepWords& words) {
  const Target one = Target::Read(words);
  words.Expect("from");
  const Target other = Target::Read(words);
  driver.WaitOut([&]() -> std::string {
    const auto first = one.Sightings();
    const auto second = other.Sightings();
    if (first.empty()) return one.ToString() + " does not show";
    if (second.empty()) return other.ToString() + " does not show";
    const Rect& area = first.front().area;
    const Rect grown =
        Rect::FromMinMax(area.Min() - Vector2(kApartGap, kApartGap), area.Max() + Vector2(kApartGap, kApartGap));
    if (!grown.Overlaps(second.front().area)) return "";
    const Vector2 shared = grown.Intersection(second.front().area).Size();
    return fmt::format("{} comes within {:.0f} pixels of {}: {:.0f} by {:.0f} pixels lie closer", one.ToString(),
                       kApartGap, other.ToString(), shared.x, shared.y);
  });
});

/// Checks that a text is set on no more lines than it needs, so that its label is not squeezed by what lies beside it.
const JourneyStep kLines("lines", "TARGET at most COUNT", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  words.Expect("at most");
  const int most = words.Int();
  driver.WaitOut([&]() -> std::string {
    const auto seen = target.Sightings();
    if (seen.empty()) return target.ToString() + " does not show";
    const auto label = seen.front().object ? seen.front().object->GetComponent<Label>() : nullptr;
    if (!label) return target.ToString() + " is no text";
    const int lines = static_cast<int>(label->Arranged().lines.size());
    return lines <= most ? "" : fmt::format("{} takes {} lines", target.ToString(), lines);
  });
});

}  // namespace
}  // namespace pelluna
