#pragma once

#include "client/account/guidance/IDestination.h"
#include "core/collections/List.h"
#include "core/object/CallbackDelegate.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Button;
class Template;
struct PointerEvent;

/// A button's way to open an interface template, at once or through the dialog queue.
class LoadControl : public BaseController, public IDestination {
 public:
  using DialogCallback = CallbackDelegate<Weak<SceneObject>>;

  static void Describe(Type<LoadControl>& type);

  /// At the top of the scene if `modal`, else under "Canvas". None when there is no such resource.
  static Weak<SceneObject> Instantiate(const String& path, bool modal);
  static Weak<SceneObject> InstantiateTemplate(const Ref<Template>& panel, bool modal);
  /// The instance is hidden until the dialog queue shows it.
  static Weak<SceneObject> QueueTemplate(const Ref<Template>& panel);

  virtual void OnClick();
  /// `destroyCallback` runs when the panel is cancelled, or unloaded by the queue.
  virtual void OnClick(const DialogCallback& callback, const DialogCallback& destroyCallback);
  /// The button is disabled for as long as the panel is open.
  void OnClick(const Weak<Button>& clickedButton);

  void SetControlPath(const String& path) { controlPath = path; }
  Weak<SceneObject> GetDialog() const { return dialog; }

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> current) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> press) override;

 protected:
  String controlPath;
  bool opensDialog = false;
  String destinationName;
  bool isModal = false;
  Weak<SceneObject> dialog;
};

}  // namespace pelluna
