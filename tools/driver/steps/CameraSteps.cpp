#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/cameras/CameraBlender.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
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

/// A convex outline on the screen, in pixels, counter-clockwise.
using Outline = std::vector<Vector2>;

double Cross(Vector2 o, Vector2 a, Vector2 b) {
  return double(a.x - o.x) * double(b.y - o.y) - double(a.y - o.y) * double(b.x - o.x);
}

Outline Hull(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  Outline hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

Outline OutlineOf(const Rect& area) {
  return {area.Min(), {area.Max().x, area.Min().y}, area.Max(), {area.Min().x, area.Max().y}};
}

/// What a target draws on the screen: for a thing in the world, the outline of each of its drawn parts as the camera
/// projects it, whole, so that parts off the screen show as such; for the interface, a text or a pixel, its area.
/// `behind` when a part reaches behind the camera, where it has no place on the screen; `clipped` when some of it
/// lies nearer than the camera's near clip plane or beyond its far one, and so is not drawn.
struct Drawn {
  std::vector<Outline> parts;
  bool behind = false;
  bool clipped = false;
};

Drawn DrawnBy(const Target::Sighting& seen) {
  const Weak<SceneObject>& object = seen.object;
  if (!object || object->GetComponent<UiRect>()) return {{OutlineOf(seen.area)}};
  // Each drawn part as points around what it draws: the corners of a mesh as it is placed in the world, or of the
  // box of a part that has no fixed shape, such as a cloud of particles, a bent line or a skin that its bones move.
  std::vector<std::vector<Vector3>> boxes;
  for (const Weak<Renderer>& renderer : object->FindAllInChildren<Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const Matrix4 place = renderer->Object()->WorldMatrix();
    const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer.Get());
    if (meshRenderer && !dynamic_cast<const SkinnedMeshRenderer*>(meshRenderer) && meshRenderer->mesh &&
        !meshRenderer->mesh->Data().positions.empty()) {
      std::vector<Vector3> points;
      for (const Vector3 point : meshRenderer->mesh->Data().positions) points.push_back(place.MultiplyPoint(point));
      boxes.push_back(std::move(points));
      continue;
    }
    const bool inWorld = dynamic_cast<const ParticleSystem*>(renderer.Get()) ||
                         dynamic_cast<const LineRenderer*>(renderer.Get()) ||
                         dynamic_cast<const SkinnedMeshRenderer*>(renderer.Get());
    const Bounds box = inWorld ? renderer->WorldBounds() : renderer->LocalBounds();
    std::vector<Vector3> corners;
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 point{(corner & 1 ? box.Max() : box.Min()).x, (corner & 2 ? box.Max() : box.Min()).y,
                          (corner & 4 ? box.Max() : box.Min()).z};
      corners.push_back(inWorld ? point : place.MultiplyPoint(point));
    }
    boxes.push_back(std::move(corners));
  }
  if (boxes.empty()) return {{OutlineOf(seen.area)}};
  std::function<std::optional<Vector2>(Vector3)> project;
  bool clipped = false;
  const Weak<Canvas> canvas = object->FindInParents<Canvas>();
  if (canvas && canvas->IsOverlay()) {
    project = [&canvas](Vector3 corner) -> std::optional<Vector2> { return canvas->WorldToScreen(corner); };
  } else {
    Weak<Camera> seer;
    for (const Weak<Camera>& camera : Camera::All()) {
      if (camera->target || !Layer::InMask(object->GetLayer(), camera->cullingMask)) continue;
      // The camera that the target was sighted by: the first that has it in its part of the screen.
      const Rect view = camera->PixelRect();
      if (!seer || (view.Contains(seen.area.Min()) && view.Contains(seen.area.Max()))) seer = camera;
      if (view.Contains(seen.area.Min()) && view.Contains(seen.area.Max())) break;
    }
    if (!seer) return {{OutlineOf(seen.area)}};
    const Matrix4 toClip = seer->Projection() * seer->WorldToView();
    project = [seer, toClip, &clipped](Vector3 corner) -> std::optional<Vector2> {
      const Vector3 point = seer->WorldToScreenPoint(corner);
      if (point.z <= 0) return std::nullopt;
      const Vector4 inClip = toClip * Vector4(corner, 1);
      if (inClip.z < -inClip.w || inClip.z > inClip.w) clipped = true;
      return Vector2(point.x, point.y);
    };
  }
  Drawn drawn;
  for (const std::vector<Vector3>& box : boxes) {
    std::vector<Vector2> corners;
    for (const Vector3 corner : box) {
      const std::optional<Vector2> point = project(corner);
      if (!point) {
        drawn.behind = true;
        break;
      }
      corners.push_back(*point);
    }
    if (drawn.behind) return drawn;
    drawn.parts.push_back(Hull(std::move(corners)));
  }
  drawn.clipped = clipped;
  return drawn;
}

// "with 8 to spare" asks for that many pixels between it and each edge of the screen, as for a mark that would
// otherwise touch the edge and look cut.
const JourneyStep kShowsAll("camera shows all of", "TARGET [with PIXELS to spare]",
                            [](Driver& driver, StepWords& words) {
                              const Target target = Target::Read(words);
                              float spare = -0.5f;
                              if (words.Accept("with")) {
                                spare = static_cast<float>(words.Int());
                                words.Expect("to spare");
                              }
                              driver.WaitOut([&]() -> std::string {
                                const auto seen = target.Sightings();
                                if (seen.empty()) return target.ToString() + " does not show";
                                const Drawn drawn = DrawnBy(seen.front());
                                if (drawn.behind) return "part of it is behind the camera";
                                if (drawn.clipped) return "part of it lies past the camera's clip planes";
                                const Vector2 size = Screen::Size();
                                for (const Outline& part : drawn.parts) {
                                  for (const Vector2 point : part) {
                                    if (point.x < spare || point.y < spare || point.x > size.x - spare ||
                                        point.y > size.y - spare) {
                                      return fmt::format("part of it is {}, at {:.0f},{:.0f}",
                                                         spare > 0 ? "too near the screen's edge" : "off the screen",
                                                         point.x, size.y - point.y);
                                    }
                                  }
                                }
                                return "";
                              });
                            });

// A camera that stands inside a tree or a character shows a wall of one colour. Judged by the box around each part
// that the target draws, once the camera has come to rest.
const JourneyStep kStandsClear("camera stands clear of", "TARGET", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  driver.WaitOut([&]() -> std::string {
    if (Camera::Main()->GetComponent<CameraBlender>()->IsBlending()) return "the camera is on its way";
    const auto objects = target.Objects();
    if (objects.empty()) return target.ToString() + " is not there";
    const Vector3 eye = Camera::Main()->Object()->Position();
    for (const Weak<SceneObject>& object : objects) {
      if (!object) continue;
      for (const Weak<Renderer>& renderer : object->FindAllInChildren<Renderer>()) {
        if (renderer->IsActiveAndEnabled() && renderer->WorldBounds().Contains(eye)) {
          return fmt::format("the camera, at {:.2f} {:.2f} {:.2f}, stands inside {}", eye.x, eye.y, eye.z,
                             renderer->Object()->Path());
        }
      }
    }
    return "";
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
  const auto pixelOf = [&] {
    const Vector3 point = Camera::Main()->WorldToScreenPoint({ground.x, 0, ground.y});
    if (point.z <= 0) throw JourneyError(fmt::format("{} {} is behind the camera", ground.x, ground.y));
    return Target::Pixel(point.x, Screen::Size().y - point.y);
  };
  Target tap = pixelOf();
  // A tap that has to wait so as not to make a double tap with the last, as one just after a dialog's button near the
  // spot, may find that the camera has moved on meanwhile with the pet: the point is worked out again.
  if (Player::Of(driver).WaitBeforePressingNear(tap.Sightings().front().area.Center())) tap = pixelOf();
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

/// The outline cut to the screen, where what it draws can be seen.
Outline OnScreen(const Outline& outline) {
  const Vector2 size = Screen::Size();
  Outline cut = outline;
  // Each edge of the screen in turn, as a point inside it and the way inwards.
  const std::pair<int, float> edges[] = {{0, 0.0f}, {1, 0.0f}, {2, size.x}, {3, size.y}};
  for (const auto& [side, at] : edges) {
    if (cut.empty()) break;
    const auto inside = [&](Vector2 p) {
      return side == 0 ? p.x >= at : side == 1 ? p.y >= at : side == 2 ? p.x <= at : p.y <= at;
    };
    const auto meet = [&](Vector2 a, Vector2 b) {
      const float t = side == 0 || side == 2 ? (at - a.x) / (b.x - a.x) : (at - a.y) / (b.y - a.y);
      return a + (b - a) * t;
    };
    Outline kept;
    for (size_t i = 0; i < cut.size(); ++i) {
      const Vector2 a = cut[i], b = cut[(i + 1) % cut.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) != inside(b)) kept.push_back(meet(a, b));
    }
    cut = std::move(kept);
  }
  return cut;
}

float PointToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 along = b - a;
  const float length = along.x * along.x + along.y * along.y;
  const float t = length > 0 ? std::clamp(((p.x - a.x) * along.x + (p.y - a.y) * along.y) / length, 0.0f, 1.0f) : 0;
  return Vector2::Distance(p, a + along * t);
}

bool Encloses(const Outline& outline, Vector2 p) {
  if (outline.size() < 3) return false;
  for (size_t i = 0; i < outline.size(); ++i) {
    if (Cross(outline[i], outline[(i + 1) % outline.size()], p) < 0) return false;
  }
  return true;
}

/// The gap between two convex outlines, 0 where they meet or one holds the other.
float Gap(const Outline& one, const Outline& other) {
  if (Encloses(one, other.front()) || Encloses(other, one.front())) return 0;
  float gap = std::numeric_limits<float>::max();
  const auto edges = [&](const Outline& points, const Outline& edge) {
    for (const Vector2 p : points) {
      for (size_t i = 0; i < edge.size(); ++i)
        gap = std::min(gap, PointToSegment(p, edge[i], edge[(i + 1) % edge.size()]));
    }
  };
  edges(one, other);
  edges(other, one);
  // Two edges that cross meet without a corner of either inside the other.
  for (size_t i = 0; i < one.size() && gap > 0; ++i) {
    const Vector2 a = one[i], b = one[(i + 1) % one.size()];
    for (size_t j = 0; j < other.size(); ++j) {
      const Vector2 c = other[j], d = other[(j + 1) % other.size()];
      if (Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0) gap = 0;
    }
  }
  return gap;
}

/// Waits until both things show and the check of where each shows first finds nothing wrong.
void WaitOutBoth(Driver& driver, const Target& one, const Target& other,
                 const std::function<std::string(const Target::Sighting&, const Target::Sighting&)>& check) {
  driver.WaitOut([&]() -> std::string {
    const auto first = one.Sightings();
    const auto second = other.Sightings();
    if (first.empty()) return one.ToString() + " does not show";
    if (second.empty()) return other.ToString() + " does not show";
    return check(first.front(), second.front());
  });
}

/// Checks that two things on the screen lie apart, with a gap between what they draw, so that neither covers or
/// crowds the other. A thing in the world is measured by the outline of each of its drawn parts, not by one box
/// around them all, which for a tilted piece of scenery takes in much that it does not draw.
const JourneyStep kApart("apart", "TARGET from TARGET", [](Driver& driver, StepWords& words) {
  const Target one = Target::Read(words);
  words.Expect("from");
  const Target other = Target::Read(words);
  WaitOutBoth(driver, one, other, [&](const Target::Sighting& first, const Target::Sighting& second) -> std::string {
    const Drawn a = DrawnBy(first), b = DrawnBy(second);
    // Behind the camera a part has no outline; its area as sighted, cut to the view, stands for it.
    const std::vector<Outline> partsA = a.behind ? std::vector<Outline>{OutlineOf(first.area)} : a.parts;
    const std::vector<Outline> partsB = b.behind ? std::vector<Outline>{OutlineOf(second.area)} : b.parts;
    float gap = std::numeric_limits<float>::max();
    for (const Outline& partA : partsA) {
      const Outline shownA = OnScreen(partA);
      if (shownA.empty()) continue;
      for (const Outline& partB : partsB) {
        const Outline shownB = OnScreen(partB);
        if (!shownB.empty()) gap = std::min(gap, Gap(shownA, shownB));
      }
    }
    if (gap >= kApartGap) return "";
    return fmt::format("{} comes within {:.0f} pixels of {}: what they draw lies {:.0f} pixels apart", one.ToString(),
                       kApartGap, other.ToString(), gap);
  });
});

/// Says how far the area a reaches out of b, or nothing when it lies inside.
std::string OutOf(const Rect& a, const Rect& b, const Target& inner, const Target& outer) {
  // Half a pixel for the rounding of edges that meet.
  const float out = std::max({b.x - a.x, a.XMax() - b.XMax(), b.y - a.y, a.YMax() - b.YMax()});
  if (out <= 0.5f) return "";
  return fmt::format("{} reaches {:.0f} pixels out of {}", inner.ToString(), out, outer.ToString());
}

/// Checks that one thing lies wholly inside another on the screen, as the buttons of a row inside the panel that holds
/// them, which a row too wide for it leaves at its sides.
const JourneyStep kWithin("within", "TARGET of TARGET", [](Driver& driver, StepWords& words) {
  const Target inner = Target::Read(words);
  words.Expect("of");
  const Target outer = Target::Read(words);
  WaitOutBoth(driver, inner, outer, [&](const Target::Sighting& first, const Target::Sighting& second) -> std::string {
    return OutOf(first.area, second.area, inner, outer);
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

/// Where a sighting is drawn on the screen: a control or a text as large as it is drawn at the moment, such as smaller
/// while its panel pops in, though it is laid out and takes taps at its full size from the first frame.
std::optional<Rect> DrawnArea(const Target& target, const Target::Sighting& seen) {
  if (!seen.object || !seen.object->GetComponent<UiRect>()) return seen.area;
  const Weak<Label> label = target.IsText() ? seen.object->GetComponent<Label>() : nullptr;
  return Ui::DrawnArea(seen.object, label ? std::optional(label->TextArea()) : std::nullopt);
}

/// Checks that a thing takes at least so many pixels each way on the screen as it is drawn, so that a picture is not
/// shrunk within its box.
const JourneyStep kSize("size", "TARGET at least PIXELS", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  words.Expect("at least");
  const int least = words.Int();
  driver.WaitOut([&]() -> std::string {
    const auto seen = target.Sightings();
    const std::optional<Rect> drawn = seen.empty() ? std::nullopt : DrawnArea(target, seen.front());
    if (!drawn) return target.ToString() + " does not show";
    const Rect& area = *drawn;
    if (area.width >= least && area.height >= least) return "";
    return fmt::format("{} takes {:.0f} by {:.0f} pixels", target.ToString(), area.width, area.height);
  });
});

/// Checks that one thing lies wholly inside another as both are drawn at the moment, as what a panel that pops in
/// must hide from its first frame, while it is still smaller than it is laid out.
const JourneyStep kDrawnWithin("drawn within", "TARGET of TARGET", [](Driver& driver, StepWords& words) {
  const Target inner = Target::Read(words);
  words.Expect("of");
  const Target outer = Target::Read(words);
  WaitOutBoth(driver, inner, outer, [&](const Target::Sighting& first, const Target::Sighting& second) -> std::string {
    const std::optional<Rect> a = DrawnArea(inner, first), b = DrawnArea(outer, second);
    if (!a) return inner.ToString() + " does not show";
    if (!b) return outer.ToString() + " does not show";
    return OutOf(*a, *b, inner, outer);
  });
});

}  // namespace
}  // namespace pelluna
