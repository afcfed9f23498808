#pragma once

#include "client/shell/hud/GUIElement.h"
#include "core/collections/List.h"
#include "core/math/Vector2.h"
#include "core/text/Enum.h"
#include "engine/scene/BoundEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class GUIStackController;

/// How a piece of the HUD hides: None switches it off, InteractableOff only locks its button.
PELLUNA_ENUM(HideDirection, None, Up, Down, Left, Right, InteractableOff);

/// A piece of the HUD that the GUI stack hides and shows or, with `SetPermissionsOnLoad`, a screen that hides pieces
/// for as long as it exists. A piece that slides must not be placed by a layout.
class GUIStackElement : public BaseController {
 public:
  static void Describe(Type<GUIStackElement>& type);

  GUIElement GetName() const { return Name; }
  /// Whether it is sliding out or back in, so that where it shows is not yet where it comes to rest.
  bool IsSliding() const { return slideMoves && (currentTween.IsActive() || slideOut.IsActive()); }
  void Hide();
  void Show();
  /// The way from where it stands to where it rests when shown, in the units of its parent: none but for a piece that
  /// slides.
  Vector2 RestOffset() const;
  /// Puts its own set on top of the stack.
  void SetPermissions();
  void UnsetPermissions();

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  GUIElement Name = GUIElement::None;
  HideDirection directionToHide = HideDirection::None;
  /// What it hides or, with `negatePermissions`, leaves.
  List<GUIElement> VisiblePermissions = List<GUIElement>::Create();
  float moveOutTime = 0.25f;
  float moveInTime = 0.75f;
  float moveDistance = 150;
  bool SetPermissionsOnLoad = false;
  /// Registers it although it pushes a set.
  bool registerOverride = false;
  bool negatePermissions = false;
  BoundEvent<bool> OnShow;

 private:
  Vector2 HideOffset() const;
  Tween SlideTo(Vector2 position, float seconds, Ease ease);
  void SetShown(bool shown);

  Vector2 restorePosition;
  Weak<GUIStackController> controller;
  PermissionSet permissionsSet;
  Tween currentTween;
  /// The latest slide out, which a slide back in leaves to run on.
  Tween slideOut;
  /// The latest slide back in, which the next show or hide ends.
  Tween slideIn;
  /// Whether the latest slide set off from elsewhere than where it ends: every change of the stack slides each piece
  /// anew, also one that rests where it is sent.
  bool slideMoves = false;
};

}  // namespace pelluna
