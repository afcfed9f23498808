#pragma once

#include "core/async/Promise.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/RayHit.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class BoxCollider;
class Collider;
template <class T>
class ICollectionManager;
class PlacementContainer;
class PlxPlayerItem;
class Slider;

/// On the object of every item that stands on a placement surface. It lets the owner pick the item up, by holding it or
/// in edit mode by pressing it, and then move, turn or remove it. Nothing is sent before "done".
class PlacedItemController : public BaseController,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerDragHandler,
                             public ContactHandler {
 public:
  using Item = Ref<PlxPlayerItem>;

  /// How far an item floats off its surface while it is edited.
  static constexpr float kLift = 0.1f;

  static void Describe(Type<PlacedItemController>& type);
  static void SetLayerRecursive(const Weak<SceneObject>& head, int layer, bool onlyMeshes);

  /// With `passesClicks`, presses reach what lies behind the item.
  void SetPlayerItem(const Item& item, const Weak<PlacementContainer>& parent, bool passesClicks);
  const Item& GetPlayerItem() const { return playerItem; }
  const Weak<BoxCollider>& PlacedBounds() const { return boxCollider; }
  bool AllowEditing() const { return allowEditing; }
  void SetAllowEditing(bool value) { allowEditing = value; }
  void EnableCollider(bool active);
  void SetLayer(float layer) { Object()->SetLayerWithChildren(static_cast<int>(layer)); }
  /// The items of the property that it is in, if any.
  Ref<ICollectionManager<PlxPlayerItem>> GetParentCollection() const;
  /// Makes its surface forget the object.
  void RemoveReferences();

  /// Finishes its editing, unless it is the given item.
  Promise<> RemoveMenu(Item except);
  // The buttons of the edit menu. They ignore any item but this one.
  /// "Done". With `reset`, an edit mode that holding the item began ends too.
  Promise<> RemoveMenuItem(Item item, bool reset = true);
  Promise<> RemovePlacedItem(Item item);
  void RotateItemLeft(Item item) { Turn(item, 1); }
  void RotateItemRight(Item item) { Turn(item, -1); }
  /// Stores and sends the place where the object is now.
  void UpdateItemPosition();

  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;
  void OnEndDrag(const Ref<PointerEvent>& event) override;
  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnDestroy() override;

 private:
  Routine EditItem(Ref<PointerEvent> event);
  Promise<> EditItemImmediate(Ref<PointerEvent> event);
  void FinishEditItemImmediate(const Ref<PointerEvent>& event);
  Weak<SceneObject> AddFollower(const char* path);
  void AddEditMenu();
  void InstantiateProgressBar();
  float UpdateProgressBar(const Ref<PointerEvent>& event);
  void DestroyProgressBar();
  template <class Handler>
  void PassThrough(const Ref<PointerEvent>& event, void (Handler::*method)(const Ref<PointerEvent>&));
  Weak<PlacementContainer> SurfaceUnder(const Ref<PointerEvent>& event, RayHit& hit) const;
  /// Falls back on the surface that it stands in when a stored one has been destroyed.
  void FindSurfacesAgain();
  void PutBack();
  void Turn(const Item& item, float direction);
  void UpdateObject();
  Promise<> MoveToOtherSurface();
  Promise<> DropInPlace();
  void UpdateRiders() const;

  Item playerItem;
  Weak<BoxCollider> boxCollider;
  Weak<PlacementContainer> currentParent;
  /// The surface that it is being dragged over.
  Weak<PlacementContainer> inTransitParent;
  bool allowEditing = true;
  bool clickThrough = false;

  RoutineHandle progressBarRoutine;
  Weak<SceneObject> editProgressGO;
  Weak<Slider> editProgress;
  Weak<SceneObject> editMenu;
  bool editMode = false;
  bool clickAndHoldEdit = false;
  // From when the editing began.
  Vector3 previousPosition;
  Vector3 previousShift;
  Quaternion previousRotation;
};

}  // namespace pelluna
