#include "world/homes/rooms/Wall.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "world/homes/property/HomePieces.h"
#include "world/homes/rooms/SharedObject.h"
#include "world/homes/rooms/SlideObject.h"
#include "world/homes/rooms/WallController.h"

namespace pelluna {
namespace {

/// A sill is low enough to step over, so its obstacle is taller.
constexpr float kObstacleHeight = 2;

// Takes the sill's own length and thickness but a fixed height. An obstacle that is already there
// is reused, so a repeated call does not add a second one.
void BlockWalkers(const Weak<SceneObject>& sill) {
  const auto obstacle = sill->GetOrAddComponent<NavObstacle>();
  const Bounds box = sill->GetComponent<Renderer>()->LocalBounds();
  obstacle->SetCenter(box.center);
  obstacle->SetSize({box.Size().x, kObstacleHeight, box.Size().z});
  obstacle->SetCarving(true);
}

}  // namespace

PELLUNA_COMPONENT(Wall);

void Wall::Describe(Type<Wall>& type) {
  type.Field("fixedComponent", &Wall::fixedComponent).Field("mobileComponent", &Wall::mobileComponent);
  type.Field("cornerComponentLeft", &Wall::cornerComponentLeft)
      .Field("cornerComponentRight", &Wall::cornerComponentRight);
  type.Field("wallContainer", &Wall::wallContainer);
}

void Wall::OnCreate() {
  if (mobileComponent) {
    const auto slider = mobileComponent->GetOrAddComponent<SlideObject>();
    if (wallContainer) slider->follower = wallContainer->Object();
    slider->nonFollower = fixedComponent;
  }
  ordinal = Object()->SiblingIndex();
}

Weak<SlideObject> Wall::Slider() const { return mobileComponent->GetComponent<SlideObject>(); }

void Wall::Slide(bool active) { Slider()->StartSliding(active); }

bool Wall::IsSlided() const { return Slider()->IsSliding(); }

void Wall::SetDepth(int value) {
  depth = value;
  SetMaterialDepths();
  if (const auto surface = wallContainer.As<WallController>()) surface->SetLocalDepth(depth);
}

void Wall::SetMaterialDepths(const Weak<SceneObject>& part) {
  const auto renderer = part->GetComponent<MeshRenderer>();
  if (!renderer) return;
  renderer->GetMaterial()->SetInt("_StencilDepth", depth);
  // A greater depth is drawn earlier: depth 3 gives queue 1997. The same number goes into the
  // stencil value, which MaskDepth sets on the mask of a hole.
  renderer->GetMaterial()->SetQueue(kQueue - depth);
}

void Wall::EnableComponents(bool active) {
  HomePieces::ShowOwnRenderer(fixedComponent, active);
  // The upper part of a shared wall also depends on the neighbouring tile, so
  // EnableSharedComponents decides about it.
  if (!GetComponent<SharedObject>()) Slider()->EnableComponent(active);
  if (wallContainer) wallContainer->EnableComponents(active);
}

void Wall::EnableSharedComponents(int row, int column, const Ref<Tile>& currentTile, DisplayMode displayMode) {
  const auto shared = GetComponent<SharedObject>();
  if (!shared) return;
  SharedObject::EnableSharedComponent(shared->IsSharedComponentEnabled(row, column, currentTile, displayMode),
                                      Object());
}

// The style's part itself is moved under this wall, not copied. Restore or Adopt has to come
// before the next Show, or ownWasShown would record the part as hidden.
void Wall::StandIn::Show(const Weak<SceneObject>& replacement, const Weak<SceneObject>& own) {
  ownWasShown = own->GetComponent<Renderer>()->IsEnabled();
  HomePieces::ShowOwnRenderer(own, false);
  part = replacement;
  part->SetParent(own->Parent(), Keep::Local);
  HomePieces::ShowOwnRenderer(part, ownWasShown);
}

void Wall::StandIn::Restore(const Weak<SceneObject>& own) {
  if (!part) return;
  HomePieces::Discard(part);
  HomePieces::ShowOwnRenderer(own, ownWasShown);
}

void Wall::StandIn::Adopt(Weak<SceneObject>& own, bool shown) {
  HomePieces::Discard(own);
  std::swap(own, part);
  HomePieces::ShowOwnRenderer(own, shown);
}

void Wall::TemporaryReplace(const Weak<IMeshReplacement>& original) {
  const auto style = original.As<Wall>();
  if (!style) return;
  mobileStandIn.Show(style->mobileComponent, mobileComponent);
  // A folded wall shows the style folded too, or the near walls would stand up in front of the room; and at the
  // wall's depth, so that its doors and windows still cut it.
  mobileStandIn.part->SetLocalScale(mobileComponent->LocalScale());
  SetMaterialDepths(mobileStandIn.part);
  fixedStandIn.Show(style->fixedComponent, fixedComponent);
}

void Wall::RestoreOriginals() {
  mobileStandIn.Restore(mobileComponent);
  fixedStandIn.Restore(fixedComponent);
}

// Does nothing unless a style is being tried on. The sill is adopted first, so that the obstacle
// and the slider's nonFollower refer to the new one. The new upper part then copies the old
// slider, with its follower and fold, before Adopt discards the part that holds it.
void Wall::FinalizeReplacement(bool active) {
  if (!mobileStandIn.part) return;
  fixedStandIn.Adopt(fixedComponent, active);
  BlockWalkers(fixedComponent);
  Slider()->nonFollower = fixedComponent;
  mobileStandIn.part->GetOrAddComponent<SlideObject>()->Copy(*Slider());
  mobileStandIn.Adopt(mobileComponent, active);
  SetMaterialDepths();
}

}  // namespace pelluna
