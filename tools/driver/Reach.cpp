#include "tools/driver/Reach.h"

#include "client/shell/dialogs/SystemMessageController.h"
#include "core/text/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "engine/ui/pointer/Pointers.h"

namespace pelluna {
namespace {

/// The middle is tried first, then points further and further out.
constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// The object that takes a press on `object`.
Weak<SceneObject> ReceiverOf(Weak<SceneObject> object) {
  for (; object; object = object->Parent()) {
    if (object->GetComponent<PointerClickHandler>() || object->GetComponent<PointerDownHandler>()) break;
  }
  return object;
}

bool IsInterface(const Weak<SceneObject>& object) { return object && object->GetComponent<UiRect>(); }

/// A thing in the world that draws nothing, has nothing to hit, and neither it nor what holds it handles a press, such
/// as a source of sound: its position alone would send the press to whatever lies there. A seat, by contrast, is a
/// place in the item that takes the press.
bool IsIntangible(const Weak<SceneObject>& object) {
  if (IsInterface(object) || ReceiverOf(object)) return false;
  for (const Weak<Renderer>& renderer : object->FindAllInChildren<Renderer>()) {
    if (renderer->IsActiveAndEnabled()) return false;
  }
  return !object->FindInChildren<Collider>() && !object->FindInChildren<Collider2D>();
}

/// Whether hitting `hit` counts as pressing `target`.
bool StandsFor(const Weak<SceneObject>& hit, const Weak<SceneObject>& target) {
  // Game code may cast rays of its own, which only the interface is known to stop.
  if (!hit) return !IsInterface(target) || !ReceiverOf(target);
  if (hit->IsInside(target) || target->IsInside(hit)) return true;
  Weak<SceneObject> receiver = ReceiverOf(hit);
  if (!IsInterface(target)) return !IsInterface(hit) && (!receiver || receiver == ReceiverOf(target));
  if (receiver && receiver == ReceiverOf(target)) return true;
  // A caption that lies on a sibling rather than in it.
  return !ReceiverOf(target) && hit->Parent() == target->Parent() && hit->SiblingIndex() < target->SiblingIndex();
}

/// Why a press on `hit` does not reach the target. A message of the game says what it shows, as its title and text,
/// since its dimmed backdrop alone does not tell one message from another; that reads every text on the screen, so it
/// is told only where the reason is `kept`.
std::string CoveredBy(const Weak<SceneObject>& hit, bool kept) {
  std::string why = fmt::format("is covered by {}", hit->Path());
  const Weak<SystemMessageController> message = kept ? hit->FindInParents<SystemMessageController>() : nullptr;
  if (!message) return why;
  std::vector<std::string> said;
  for (const Ui::VisibleText& shown : Ui::VisibleTexts()) {
    if (shown.object && shown.object->IsInside(message->Object()))
      said.push_back(fmt::format("\"{}\"", shown.text.Str()));
  }
  return said.empty() ? why : fmt::format("{}, a message that says {}", why, Text::Join(" ", said));
}

/// A target in the world that takes presses through colliders is reached only where no other collider lies in front.
std::optional<Reach> ColliderObstacle(Vector2 point, const Weak<SceneObject>& target, bool kept) {
  if (IsInterface(target) || !ReceiverOf(target) || !target->FindInChildren<Collider>()) return std::nullopt;
  Weak<SceneObject> hit = Pointers::TopHitAt(point).object;
  if (!hit) return Reach{std::nullopt, "takes no presses"};
  if (hit->IsInside(target) || ReceiverOf(hit) == ReceiverOf(target)) return std::nullopt;
  return Reach{std::nullopt, CoveredBy(hit, kept)};
}

/// Where a target in the world that takes presses through colliders can be pressed: over those colliders, rather than
/// over all that it draws, whose particles may trail far from it, so that a press aimed at the middle lands well
/// inside it and its release does too, though it moves.
std::optional<Rect> HitArea(const Weak<SceneObject>& target) {
  if (IsInterface(target)) return std::nullopt;
  const Weak<SceneObject> receiver = ReceiverOf(target);
  if (!receiver) return std::nullopt;
  std::optional<Bounds> box;
  for (const Weak<Collider>& collider : target->FindAllInChildren<Collider>()) {
    if (!collider->IsActiveAndEnabled() || ReceiverOf(collider->Object()) != receiver) continue;
    if (!box) box = collider->GetBounds();
    box->Encapsulate(collider->GetBounds());
  }
  return box ? Target::AreaOfBox(target, *box) : std::nullopt;
}

/// Whether a press at `point` gets through to `target`, and if not, why: in full only where the reason is `kept`.
Reach ReachAt(Vector2 point, const Weak<SceneObject>& target, bool kept) {
  if (std::optional<Reach> blocked = ColliderObstacle(point, target, kept)) return *blocked;
  Weak<SceneObject> hit = Pointers::TopHitAt(point).object;
  if (!StandsFor(hit, target)) {
    return {std::nullopt, hit ? CoveredBy(hit, kept) : "takes no presses"};
  }
  Weak<SceneObject> receiver = ReceiverOf(hit);
  if (Weak<SceneObject> meant = ReceiverOf(target);
      meant && IsInterface(target) && !(receiver && receiver->IsInside(meant))) {
    return {std::nullopt, "takes no presses"};
  }
  Weak<Control> control = receiver ? receiver->GetComponent<Control>() : nullptr;
  if (control && !control->IsUsable()) return {std::nullopt, "is disabled"};
  return {point, "", static_cast<bool>(receiver)};
}

}  // namespace

Reach Reach::For(const Target::Sighting& sighting) {
  if (!sighting.object) return {sighting.area.Center()};
  if (!Pointers::IsEnabled() && IsInterface(sighting.object)) return {std::nullopt, "is locked, as all controls are"};
  if (IsIntangible(sighting.object)) return {std::nullopt, "draws nothing and takes no presses"};
  std::optional<Reach> fallback;
  // What it draws, in case the game takes presses beside its colliders.
  for (const std::optional<Rect>& area : {HitArea(sighting.object), std::optional(sighting.area)}) {
    if (!area) continue;
    for (float y : kFractions) {
      for (float x : kFractions) {
        // Only the first point that fails tells why.
        Reach reach = ReachAt(area->PointAt({x, y}), sighting.object, !fallback);
        if (reach.point) return reach;
        if (!fallback) fallback = reach;
      }
    }
  }
  return *fallback;
}

Reach Reach::Best(const Target& target) {
  std::optional<Reach> best;
  for (const Target::Sighting& sighting : target.Sightings()) {
    Reach reach = For(sighting);
    if (reach.handled) return reach;
    // While a control of that name is blocked, a mere heading must not take the tap in its place.
    bool isControl = ReceiverOf(sighting.object) != nullptr;
    if (!best || (isControl && best->point)) best = reach;
  }
  return best.value_or(Reach{std::nullopt, "does not show"});
}

}  // namespace pelluna
