#pragma once

#include "core/object/CallbackDelegate.h"
#include "core/object/Event.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

/// The base of every panel that closes with OK, Cancel or a third button. A panel is answered once, however it closes.
/// A subclass that overrides a hook calls this one too.
class OkCancelUIScript : public BaseController {
 public:
  static void Describe(Type<OkCancelUIScript>& type);

  void OnOKCallback(const CallbackDelegate<>& callback) { callbackOK = callback; }
  void OnCancelCallback(const CallbackDelegate<>& callback) { callbackCancel = callback; }
  void OnActionCallback(const CallbackDelegate<>& callback) { callbackAction = callback; }

  /// Whether it is in the dialog queue, which it then frees when it closes.
  bool IsDialog() const { return isDialog; }
  void SetIsDialog(bool value) { isDialog = value; }
  /// From the moment that it is answered or unloaded.
  bool IsClosing() const { return answered || unloaded; }
  /// Whether the camera's zoom is frozen while the panel shows.
  virtual bool FreezeZoom() const { return true; }

  /// Calls back, then closes.
  virtual void OnOK();
  /// Closes, then calls back.
  virtual void OnCancel();
  void OnAction();
  /// Closes without calling back.
  void Unload();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Raised when the panel is destroyed, for whatever reason.
  Event<> Closed;

 protected:
  bool isDialog = false;
  bool actionButonClosesUI = false;
  CallbackDelegate<> callbackCancel;
  CallbackDelegate<> callbackOK;
  CallbackDelegate<> callbackAction;

 private:
  void AnswerAndClose(CallbackDelegate<> callback);
  void LeaveQueue();
  void SetZoomFrozen(bool frozen) const;

  float startTime = 0;
  bool answered = false;
  bool unloaded = false;
};

}  // namespace pelluna
