#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"

namespace pelluna {

/// How watching a party works, shown to a guest once a login.
class KindleGalaInstructions : public OkCancelUIScript {
 public:
  static constexpr const char* kTemplate = "UI/Controls/AdoptionCenter/KindleGalaInstructions";

  /// Shows the panel unless it was shown in this login; `instance` is then the panel.
  static bool DisplaySpeechInstructions(const CallbackDelegate<>& onCancel, Weak<SceneObject>& instance);

  bool FreezeZoom() const override { return false; }
};

}  // namespace pelluna
