#include "world/homes/placement/PlacedInventoryDragHandler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "client/shell/hud/GUIStackController.h"
#include "core/math/Rect.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Panel.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/placement/PlacementContainer.h"

namespace pelluna {

PELLUNA_COMPONENT(PlacedInventoryDragHandler);

namespace {

// What the driver and the eye take as crowding: less than this between two things on the screen.
constexpr float kClearance = 10;
constexpr int kMoves = 8;
// The grid, in pixels, on which a clear place is sought when the short way finds none.
constexpr float kSearchStep = 8;

/// The HUD's buttons and counters, and the canvases inside it that draw their own part of it.
struct Hud {
  std::vector<Rect> areas;
  std::vector<Weak<Canvas>> ownCanvases;
};

Hud FindHud() {
  Hud hud;
  const Weak<SceneObject> canvas = SceneObject::Find("Canvas");
  const Weak<SceneObject> safe = canvas ? canvas->FindChild("Safe") : Weak<SceneObject>();
  if (!safe) return hud;
  for (const Weak<Button>& button : safe->FindAllInChildren<Button>())
    if (button->IsActiveAndEnabled()) hud.areas.push_back(UiRect::Of(button->Object())->ScreenArea());
  for (const Weak<Panel>& panel : safe->FindAllInChildren<Panel>())
    if (panel->IsActiveAndEnabled()) hud.areas.push_back(UiRect::Of(panel->Object())->ScreenArea());
  for (const Weak<Canvas>& inner : safe->FindAllInChildren<Canvas>())
    if (inner->IsActiveAndEnabled() && inner->OwnsTree()) hud.ownCanvases.push_back(inner);
  return hud;
}

Rect Grown(const Rect& area, float by) { return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by}; }

Rect Moved(const Rect& area, Vector2 by) { return {area.x + by.x, area.y + by.y, area.width, area.height}; }

// The shift that keeps `area` on a screen of that size, as far as it fits.
Vector2 IntoScreen(const Rect& area, Vector2 screen) {
  Vector2 shift;
  if (area.x < 0)
    shift.x = -area.x;
  else if (area.XMax() > screen.x)
    shift.x = std::max(screen.x - area.XMax(), -area.x);
  if (area.y < 0)
    shift.y = -area.y;
  else if (area.YMax() > screen.y)
    shift.y = std::max(screen.y - area.YMax(), -area.y);
  return shift;
}

bool Crowds(const Rect& area, const std::vector<Rect>& hud) {
  const Rect place = Grown(area, kClearance);
  return std::any_of(hud.begin(), hud.end(), [&](const Rect& piece) { return piece.Overlaps(place); });
}

// Where stepping off one piece at a time leads only onto the next, as when the item is held off the view and the
// buttons come up against a corner of the screen that the HUD fills: the clear place on the screen nearest to where
// they stand. Where the HUD leaves none, the buttons stay as they were moved.
Vector2 NearestClear(const Rect& area, Vector2 shift, const std::vector<Rect>& hud, Vector2 screen) {
  const Rect wanted = Moved(area, shift);
  const float right = screen.x - area.width;
  const float bottom = screen.y - area.height;
  std::optional<Vector2> best;
  float bestDistance = 0;
  for (float y = 0; y <= bottom; y += kSearchStep) {
    for (float x = 0; x <= right; x += kSearchStep) {
      const Vector2 way(x - wanted.x, y - wanted.y);
      const float distance = way.Magnitude();
      if (best && distance >= bestDistance) continue;
      if (Crowds(Moved(wanted, way), hud)) continue;
      best = way;
      bestDistance = distance;
    }
  }
  return best ? shift + *best : shift;
}

}  // namespace

void PlacedInventoryDragHandler::Describe(Type<PlacedInventoryDragHandler>& type) {
  using Self = PlacedInventoryDragHandler;
  type.Field("buttonRotateLeft", &Self::buttonRotateLeft).Field("buttonRotateRight", &Self::buttonRotateRight);
  type.Field("buttonRemove", &Self::buttonRemove).Field("buttonDone", &Self::buttonDone);
  type.Operation("MessageRemoveItem", &Self::MessageRemoveItem)
      .Operation("MessageRemoveMenu", &Self::MessageRemoveMenu);
  type.Operation("MessageRoatateItemLeft", &Self::MessageRoatateItemLeft)
      .Operation("MessageRotateItemRight", &Self::MessageRotateItemRight);
}

void PlacedInventoryDragHandler::SetContext(const Ref<PlxPlayerItem>& item, const Weak<PlacementContainer>& dropTarget,
                                            const Weak<SceneObject>& object) {
  playerItem = item;
  edited = object;
  buttonRotateLeft->SetActive(dropTarget->AllowRotation());
  buttonRotateRight->SetActive(dropTarget->AllowRotation());
  buttonRemove->SetActive(dropTarget->AllowRemoval(item));
}

bool PlacedInventoryDragHandler::Placing::Holds(const Rect& nowShown, Vector2 nowScreen) const {
  if (nowShown != shown || nowScreen != screen) return false;
  for (const auto& [canvas, version] : drawn)
    if (!canvas || !canvas->IsActiveAndEnabled() || canvas->DrawnVersion() != version) return false;
  return true;
}

void PlacedInventoryDragHandler::LateUpdate() {
  // A screen that hides the HUD, as My Pets or dressing the pet does, hides the menu with it: its buttons would float
  // over that screen. They come back with the HUD, the item still held.
  const Weak<GUIStackController> stack = GUIStackController::Current();
  const bool hidden = stack && stack->Hides(GUIElement::EditPlayButton);
  if (const Weak<AlphaGroup> group = GetComponent<AlphaGroup>(); group && group->IsInteractable() == hidden) {
    group->SetAlpha(hidden ? 0 : 1);
    group->SetInteractable(!hidden);
    group->SetHittable(!hidden);
  }
  const Weak<UiRect> rect = UiRect::Of(Object());
  const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // Walking the HUD costs more than the rest of a frame: while neither the buttons nor the HUD have moved, the buttons
  // stay where the last walk put them.
  if (placing && placing->Holds(rect->ScreenArea(), screen)) return;
  placing.reset();
  if (!restingPlace) restingPlace = rect->AnchoredPosition();
  rect->SetAnchoredPosition(*restingPlace);
  const Rect area = rect->ScreenArea();
  if (area.width <= 0 || rect->Width() <= 0) return;
  const Hud found = FindHud();
  const std::vector<Rect>& hud = found.areas;

  // Each move takes the buttons off the first thing that they crowd by the shortest way that stays on the screen.
  Vector2 shift = IntoScreen(area, screen);
  for (int move = 0; move < kMoves; ++move) {
    const Rect place = Grown(Moved(area, shift), kClearance);
    const Rect* crowded = nullptr;
    for (const Rect& piece : hud)
      if (piece.Overlaps(place)) {
        crowded = &piece;
        break;
      }
    if (!crowded) break;
    const Vector2 ways[] = {{crowded->x - place.XMax(), 0},
                            {crowded->XMax() - place.x, 0},
                            {0, crowded->y - place.YMax()},
                            {0, crowded->YMax() - place.y}};
    std::optional<Vector2> best;
    for (const Vector2 way : ways) {
      const Rect after = Moved(Moved(area, shift), way);
      if (IntoScreen(after, screen) != Vector2()) continue;
      if (!best || way.Magnitude() < best->Magnitude()) best = way;
    }
    if (!best) break;
    shift = shift + *best;
  }
  if (Crowds(Moved(area, shift), hud)) shift = NearestClear(area, shift, hud, screen);
  const float scale = area.width / rect->Width();
  rect->SetAnchoredPosition(*restingPlace + shift / scale);

  // Read after the move, so that the buttons' own move is not taken for one of the HUD's.
  placing = Placing{rect->ScreenArea(), screen, {}};
  std::vector<Weak<Canvas>> canvases = found.ownCanvases;
  if (const Weak<Canvas> root = rect->RootCanvas()) canvases.push_back(root);
  for (const Weak<Canvas>& canvas : canvases)
    if (canvas->IsActiveAndEnabled()) placing->drawn.emplace_back(canvas, canvas->DrawnVersion());
}

}  // namespace pelluna
