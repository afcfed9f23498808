#pragma once

#include <vector>

#include "client/account/guidance/IDestination.h"
#include "client/shell/hud/GUIElement.h"
#include "core/collections/List.h"
#include "core/collections/OrderedMap.h"
#include "core/math/Rect.h"
#include "core/math/Vector2.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class GUIStackElement;
struct PointerEvent;

/// Decides which pieces of the HUD show. Whoever needs a clean view pushes a permission set and removes it afterwards;
/// the top set alone counts. It sits on the session root.
class GUIStackController : public BaseController, public IDestination {
 public:
  /// The session root's. None before login.
  static Weak<GUIStackController> Current();

  /// The first element of a name wins, while it lasts: one that is gone, or on its way out, makes way.
  void Register(const Weak<GUIStackElement>& element);
  /// Frees the element's name if the element holds it.
  void Unregister(const Weak<GUIStackElement>& element);

  PermissionSet AddPermissions(const List<GUIElement>& elements, bool negate = false);
  PermissionSet HideAllRegisteredGuiStackElements() { return AddPermissions({GUIElement::All}); }
  /// Pushes a set that shows those of `elements` that show now and hides the rest, for something that comes over the
  /// HUD and leaves room for only a few of its pieces, whatever the screen under it hides already.
  PermissionSet KeepOnly(const List<GUIElement>& elements);
  /// Without a set, removes the top one.
  void RemovePermissions(const PermissionSet& set = {});
  /// Takes elements out of the top set's list, or adds them to it.
  void UpdateCurrentPermissions(const List<GUIElement>& elements, bool remove = true);
  /// Forgets every element and every set.
  void ClearUIStack();
  /// Whether the top set hides that piece, as a screen that takes the whole view hides them all.
  bool Hides(GUIElement element) const { return !uiHistory.empty() && uiHistory.back().Hides(element); }

  void AddCanvas(const Weak<SceneObject>& canvas);
  void RemoveCanvas(const Weak<SceneObject>& canvas) { std::erase(canvasStack, canvas); }
  void ClearCanvasStack() { canvasStack.clear(); }
  /// Where pop-ups go: the latest canvas that still exists, or else the scene's "Canvas".
  Weak<SceneObject> TopmostCanvas();

  /// The tag of a panel that a screen lays on the HUD under its counters, such as a group game's while it gathers its
  /// players or is on, which the stack does not hold as one of its pieces.
  static constexpr const char* kTopPanelTag = "TopPanel";

  /// Where the pieces that show draw, a box each in the space of `within`, for what floats over the view to keep off:
  /// the speech bubbles over the pets. Only pieces on the canvas that holds `within` count, and the panels laid on the
  /// HUD (`kTopPanelTag`) count as pieces.
  std::vector<Rect> ShownAreas(const Weak<SceneObject>& within) const;
  /// A registered piece that is sliding out or back in, or none when every piece is at rest.
  Weak<GUIStackElement> SlidingPiece() const;

  /// Makes the pieces that show and that `window` covers on the HUD's own canvas make way for it, over what the stack
  /// hides now, so that none shows half under a window that lies among them. `held` is the set that this pushed for
  /// the window, which later calls widen in place as the window grows into view; `RemovePermissions` with it gives
  /// the pieces back. A window of a screen of its own that leaves the HUD in view around it, as the award window does,
  /// says so with `ownScreen`: the pieces of the HUD's screen that it covers make way for it too, compared on the
  /// screen. The pieces that made way stay out of its way while the set lasts, also under a set that a screen pushes
  /// over it meanwhile, as the ring's waiting panel does after a round while the award shows. When the screen changes
  /// size, they are found anew, so that those that it no longer covers come back.
  void MakeWayFor(const Weak<SceneObject>& window, PermissionSet& held, bool ownScreen = false);

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> current) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> press) override;

 private:
  void SetCurrentPermissions();

  OrderedMap<GUIElement, Weak<GUIStackElement>> uiElements;
  std::vector<PermissionSet> uiHistory;
  std::vector<Weak<SceneObject>> canvasStack;
  /// A set that `MakeWayFor` pushed, the pieces that made way for its window, the size of the screen that they were
  /// found on, and what the set held as it was pushed, from the screen beneath.
  struct MadeWay {
    PermissionSet set;
    List<GUIElement> pieces;
    Vector2 screen;
    std::vector<GUIElement> beneath;
  };
  std::vector<MadeWay> madeWay;
};

}  // namespace pelluna
