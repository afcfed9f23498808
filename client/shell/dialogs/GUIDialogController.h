#pragma once

#include <deque>

#include "client/shell/hud/GUIElement.h"
#include "core/object/CallbackDelegate.h"
#include "engine/assets/BundleFormat.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// The line of modal panels: one is open at a time, and meanwhile the world ignores clicks. It sits on the session
/// root.
class GUIDialogController : public Component {
 public:
  using DialogCallback = CallbackDelegate<Weak<SceneObject>>;

  /// The session root's. None before login.
  static Weak<GUIDialogController> Current();
  static bool DialogOpen();

  /// The template at `path` is instantiated when its turn comes.
  void QueueDialog(const String& path, const DialogCallback& opened = {}, const DialogCallback& destroyed = {});
  /// The object is switched off until its turn.
  void QueueDialog(const Weak<SceneObject>& dialog, const DialogCallback& opened = {},
                   const DialogCallback& destroyed = {});
  /// Closes the dialog on screen first. Those that wait still come before this one.
  void LoadDialog(const String& path, const DialogCallback& opened = {}, const DialogCallback& destroyed = {});
  /// Ignores any but the dialog on screen.
  void UnLoadDialog(Weak<SceneObject> dialog);
  Weak<SceneObject> CurrentDialog() const { return currentDialog; }

  void Update() override;
  /// The dialogs of a session end with it: the one on screen and those that wait go without their callbacks.
  void OnDestroy() override;

 private:
  struct Entry {
    String path;
    Weak<SceneObject> object;
    DialogCallback opened;
    DialogCallback destroyed;
  };

  void ProcessModalQueue();
  void Show(const Entry& entry);
  void CloseCurrent();
  void GiveHudBack();

  std::deque<Entry> dialogQueue;
  Weak<SceneObject> currentDialog;
  DialogCallback currentDestroyed;
  bool dialogOpen = false;
  /// What the pieces of the HUD that the dialog on screen covers make way with, while it lies among them.
  PermissionSet hudMadeWay;
};

}  // namespace pelluna
