#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PlayerAvatarController;

/// The panel with which a baby makes faces: its buttons play an animation state, and a drag over it turns the
/// baby's gaze. It shows only for a baby that nobody else is playing.
class BabyEmotes : public BaseController, public PointerDragHandler {
 public:
  using Self = BabyEmotes;
  static constexpr const char* kTemplate = "UI/Controls/BabyEmotes";
  static constexpr const char* kPanelName = "BabyEmotes(Clone)";

  static void Describe(Type<BabyEmotes>& type);

  /// Gives this baby the panel on the canvas, made when there is none yet.
  static void ShowFor(const Weak<PlayerAvatarController>& baby);

  const Weak<PlayerAvatarController>& Controller() const { return m_controller; }
  void SetController(const Weak<PlayerAvatarController>& value);
  void PlayAnimation(String animationName);

  void OnDrag(const Ref<PointerEvent>& event) override;

 private:
  Weak<SceneObject> babyEmotesPanel;
  Weak<PlayerAvatarController> m_controller;
};

}  // namespace pelluna
