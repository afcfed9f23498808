#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The button that opens the feedback dialog, through the LoadControl on its object. It stays usable afterwards.
class SendUserFeedbackController : public BaseController {
 public:
  static void Describe(Type<SendUserFeedbackController>& type);
  void OnClick();
};

}  // namespace pelluna
