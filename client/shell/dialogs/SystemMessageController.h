#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Button;
struct SystemMessageObject;

/// Fills the dialog of a system message, and reports its buttons to the manager above it.
class SystemMessageController : public BaseController {
 public:
  static void Describe(Type<SystemMessageController>& type);

  void SetSystemMessageData(const Ref<SystemMessageObject>& message);
  void OnOKClicked() { Report("MessageOkClicked"); }
  void OnCancelClicked() { Report("MessageCancelClicked"); }

  void Start() override { Object()->SetAsLastSibling(); }

 protected:
  Weak<SceneObject> titleText;
  Weak<SceneObject> contentText;
  Weak<SceneObject> BGPanel;
  Weak<Button> OKButton;
  Weak<Button> CancelButton;

 private:
  void Report(std::string_view answer);
};

}  // namespace pelluna
