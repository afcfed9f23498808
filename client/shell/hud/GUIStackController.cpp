#include "client/shell/hud/GUIStackController.h"

#include <algorithm>
#include "client/session/SessionStage.h"
#include "client/session/settings/Destination.h"

#include "client/session/SessionContext.h"
#include "client/shell/hud/GUIStackElement.h"
#include "client/shell/hud/TravelHome.h"
#include "client/shell/sound/MusicController.h"
#include "core/diagnostics/Error.h"
#include "engine/input/Screen.h"
#include "engine/scene/Leaving.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/RootConst.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Login, 80, "GUIStackController",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.Object()->AddComponent<GUIStackController>();
                               });

PELLUNA_COMPONENT(GUIStackController);

Weak<GUIStackController> GUIStackController::Current() {
  const Weak<SessionContext> root = GetSessionContext();
  return root ? root->GetComponent<GUIStackController>() : nullptr;
}

namespace {

bool IsWithin(const SceneObject& object, const SceneObject& above) {
  for (const SceneObject* at = &object; at; at = at->ParentPointer()) {
    if (at == &above) return true;
  }
  return false;
}

}  // namespace

void GUIStackController::Register(const Weak<GUIStackElement>& element) {
  if (!element) return;
  // A piece that replaces one of a place that is going, in the same frame, takes the name over.
  if (const Weak<GUIStackElement> holder = uiElements.Get(element->GetName()); holder && !IsLeaving(*holder)) return;
  uiElements.Set(element->GetName(), element);
}

void GUIStackController::Unregister(const Weak<GUIStackElement>& element) {
  // A piece that was refused, or that made way for another, leaves the name to the one that holds it.
  if (element && uiElements.Get(element->GetName()) == element) uiElements.Remove(element->GetName());
}

PermissionSet GUIStackController::AddPermissions(const List<GUIElement>& elements, bool negate) {
  const PermissionSet set{negate, elements};
  if (!set) return {};
  if (std::ranges::find(uiHistory, set) == uiHistory.end()) uiHistory.push_back(set);
  SetCurrentPermissions();
  return set;
}

PermissionSet GUIStackController::KeepOnly(const List<GUIElement>& elements) {
  auto kept = List<GUIElement>::Create();
  for (const GUIElement element : elements) {
    if (uiHistory.empty() || !uiHistory.back().Hides(element)) kept.Add(element);
  }
  return AddPermissions(kept, true);
}

void GUIStackController::RemovePermissions(const PermissionSet& set) {
  if (set) {
    std::erase(uiHistory, set);
  } else if (!uiHistory.empty()) {
    uiHistory.pop_back();
  }
  if (!uiHistory.empty()) MusicController::PlayEffect(RootConst::snd_mobileFliesDown);
  SetCurrentPermissions();
}

void GUIStackController::UpdateCurrentPermissions(const List<GUIElement>& elements, bool remove) {
  if (uiHistory.empty()) return;
  List<GUIElement> listed = uiHistory.back().elements;
  if (listed.Count() == 1 && listed.Contains(GUIElement::All)) {
    listed.Clear();
    for (int i = static_cast<int>(GUIElement::PetPortrait); i <= static_cast<int>(GUIElement::KindleGalaButtons); ++i) {
      listed.Add(static_cast<GUIElement>(i));
    }
  }
  for (const GUIElement element : elements) {
    if (remove) {
      listed.Remove(element);
    } else if (!listed.Contains(element)) {
      listed.Add(element);
    }
  }
  SetCurrentPermissions();
}

void GUIStackController::ClearUIStack() {
  uiElements.Clear();
  uiHistory.clear();
  madeWay.clear();
}

void GUIStackController::SetCurrentPermissions() {
  // What made way for a window that is still open keeps out of its way whatever set comes on top.
  std::erase_if(madeWay,
                [&](const MadeWay& made) { return std::ranges::find(uiHistory, made.set) == uiHistory.end(); });
  const auto madeWayFor = [&](GUIElement name) {
    return std::ranges::any_of(madeWay, [&](const MadeWay& made) { return made.pieces.Contains(name); });
  };
  // A copy: showing an element can create others, and can change the stack.
  const auto registered = uiElements;
  for (const auto& [name, element] : registered) {
    if (!element || element->Object()->IsBeingDestroyed()) continue;
    if ((!uiHistory.empty() && uiHistory.back().Hides(name)) || madeWayFor(name)) {
      element->Hide();
    } else {
      element->Show();
    }
  }
}

void GUIStackController::AddCanvas(const Weak<SceneObject>& canvas) {
  if (std::ranges::find(canvasStack, canvas) == canvasStack.end()) canvasStack.push_back(canvas);
}

Weak<SceneObject> GUIStackController::TopmostCanvas() {
  while (!canvasStack.empty() && !canvasStack.back()) canvasStack.pop_back();
  return canvasStack.empty() ? SceneObject::Find("Canvas") : canvasStack.back();
}

Weak<GUIStackElement> GUIStackController::SlidingPiece() const {
  for (const auto& [name, element] : uiElements) {
    if (element && !element->Object()->IsBeingDestroyed() && element->IsSliding()) return element;
  }
  return nullptr;
}

std::vector<Rect> GUIStackController::ShownAreas(const Weak<SceneObject>& within) const {
  // What is barely seen, as the catcher of taps around the letter keys, takes no room.
  constexpr float kFaint = 0.1f;
  std::vector<Rect> areas;
  const Weak<UiRect> space = within ? within->GetComponent<UiRect>() : nullptr;
  if (!space) return areas;
  const Weak<Canvas> canvas = space->RootCanvas();
  const auto drawnBy = [&](const SceneObject& piece) {
    std::optional<Rect> box;
    for (const Weak<Graphic>& graphic : piece.FindAllInChildren<Graphic>()) {
      if (!graphic->IsActiveAndEnabled() || graphic->IsClear() || graphic->DrawnColor().a < kFaint) continue;
      const Weak<UiRect> rect = graphic->Object()->GetComponent<UiRect>();
      if (!rect || rect->RootCanvas() != canvas) continue;
      for (const Vector3& corner : rect->WorldCorners()) {
        const Vector3 local = within->InverseTransformPoint(corner);
        const Rect point(local.x, local.y, 0, 0);
        box = box ? box->Union(point) : point;
      }
    }
    if (box && !box->IsEmpty()) areas.push_back(*box);
  };
  for (const auto& [name, element] : uiElements) {
    if (element && element->Object()->IsActive()) drawnBy(*element->Object());
  }
  // A group game's panel under the counters lies over the speech bubbles as the HUD does, but is none of its pieces.
  for (const Weak<SceneObject>& panel : SceneObject::FindAllWithTag(kTopPanelTag)) {
    if (panel && panel->IsActive()) drawnBy(*panel);
  }
  return areas;
}

void GUIStackController::MakeWayFor(const Weak<SceneObject>& window, PermissionSet& held, bool ownScreen) {
  // Edges that only touch, as a store's card and the top of the dock, cover nothing. In units of the canvas, where
  // the window and the pieces are compared.
  constexpr float kTouch = 1;
  const Weak<UiRect> rect = window && window->IsActive() ? window->GetComponent<UiRect>() : nullptr;
  const Weak<Canvas> canvas = rect ? rect->RootCanvas() : nullptr;
  if (!canvas) return;
  // Across two screens, both of which span the whole screen, the boxes are compared in pixels.
  const auto onScreen = [](const Rect& box, const Canvas& of) {
    const float scale = of.ScaleFactor();
    return Rect(box.x * scale, box.y * scale, box.width * scale, box.height * scale);
  };
  // Box by box, as laid out and masked: a close button that stands out at a corner covers only that corner, and the
  // rows of a list that its mask hides cover nothing.
  // What lies wholly within a box already kept, as most of what a card holds lies within the card, adds nothing.
  std::vector<Rect> covered;
  for (const Rect& laidOut : Ui::VisibleGraphicAreas(window)) {
    const Rect box = ownScreen ? onScreen(laidOut, *canvas) : laidOut;
    const auto holds = [&](const Rect& kept) {
      return kept.x <= box.x && kept.y <= box.y && kept.XMax() >= box.XMax() && kept.YMax() >= box.YMax();
    };
    if (!std::ranges::any_of(covered, holds)) covered.push_back(box);
  }
  if (covered.empty()) return;
  const auto overlaps = [&](const Rect& area) {
    return std::ranges::any_of(covered, [&](const Rect& box) {
      const Rect both = area.Intersection(box);
      return both.width > kTouch && both.height > kTouch;
    });
  };
  const PermissionSet* beneath = nullptr;
  for (auto at = uiHistory.rbegin(); at != uiHistory.rend() && !beneath; ++at) {
    if (*at != held) beneath = &*at;
  }
  const auto record = [&] {
    return std::ranges::find_if(madeWay, [&](const MadeWay& made) { return made.set == held; });
  };
  if (held) {
    if (std::ranges::find(uiHistory, held) == uiHistory.end()) return;
    // On a screen of another size the window and the pieces stand elsewhere: those that made way come back, and those
    // that it covers there make way again, before anything is drawn.
    if (const auto made = record(); made != madeWay.end() && made->screen != Screen::Size()) {
      made->screen = Screen::Size();
      made->pieces.Clear();
      // Back to what it held as it came, from the screen beneath it then: a set pushed over it meanwhile, as the ring's
      // waiting panel, is not beneath it, and what the screen beneath hid by `All` stays hidden as it registers.
      held.elements.Clear();
      for (const GUIElement element : made->beneath) held.elements.Add(element);
      SetCurrentPermissions();
      Layouts::Flush();
      MakeWayFor(window, held, ownScreen);
      return;
    }
  }
  auto making = List<GUIElement>::Create();
  for (const auto& [name, element] : uiElements) {
    if (!element || !element->Object()->IsActive() || IsWithin(*element->Object(), *window)) continue;
    // A window of its own canvas, as the kit's dialog is, says by its permissions what it hides, unless it says that
    // it lies among the pieces.
    const Weak<UiRect> piece = element->Object()->GetComponent<UiRect>();
    const Weak<Canvas> pieceCanvas = piece ? piece->RootCanvas() : nullptr;
    if (!pieceCanvas || (pieceCanvas != canvas && !ownScreen)) continue;
    if ((held && held.Hides(name)) || (beneath && beneath->Hides(name))) continue;
    // Where it stands at rest: one that is sliding back in, as after the screen changed size, would cover nothing on
    // its way and then come to rest under the window.
    const Vector2 toRest = element->RestOffset();
    const Vector3 shift = pieceCanvas->Object()->InverseTransformVector(
        element->Object()->Parent() ? element->Object()->Parent()->TransformVector({toRest.x, toRest.y, 0})
                                    : Vector3(toRest.x, toRest.y, 0));
    const auto pieceCovered = [&](const Rect& area) {
      const Rect atRest(area.x + shift.x, area.y + shift.y, area.width, area.height);
      return overlaps(ownScreen ? onScreen(atRest, *pieceCanvas) : atRest);
    };
    if (std::ranges::any_of(Ui::VisibleGraphicAreas(element->Object()), pieceCovered)) making.Add(name);
  }
  if (making.IsEmpty()) return;
  if (!held) {
    // Over what the screen beneath hides, as a shop that the camera swings to hides the whole HUD.
    held = {beneath && beneath->negate, List<GUIElement>::Create()};
    if (beneath) {
      for (const GUIElement element : beneath->elements) held.elements.Add(element);
    }
    uiHistory.push_back(held);
    madeWay.push_back({held, List<GUIElement>::Create(), Screen::Size(), held.elements.ToVector()});
  }
  const auto made = record();
  for (const GUIElement element : making) {
    if (made != madeWay.end() && !made->pieces.Contains(element)) made->pieces.Add(element);
    if (held.negate) {
      held.elements.Remove(element);
    } else if (!held.elements.Contains(element)) {
      held.elements.Add(element);
    }
  }
  SetCurrentPermissions();
}

bool GUIStackController::DestinationFound(const Ref<Destination>& destination) {
  return destination->type == "CheckStackElement";
}

Routine GUIStackController::Execute(List<Ref<Destination>>, Ref<Destination> current) {
  const bool present = std::ranges::any_of(
      FindAllInScene<GUIStackElement>(),
      [&](const Weak<GUIStackElement>& element) { return current->name == EnumName(element->GetName()); });
  if (!present) {
    if (current->name != "TradeBinderButton")
      throw NotImplementedError("There is no way to the HUD element {}", current->name);
    if (const auto travelHome = FindInScene<TravelHome>()) travelHome->OnClick();
  }
  Reached();
  co_return;
}

Routine GUIStackController::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  throw NotImplementedError();
}

}  // namespace pelluna
