#pragma once

#include "core/object/Event.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace pelluna {

/// Makes the Camera on its object show the winning virtual camera on a layer that it sees, and eases from one winner to
/// the next. It moves after all LateUpdate hooks.
class CameraBlender : public Component {
 public:
  static void Describe(Type<CameraBlender>& type);
  static std::vector<Weak<CameraBlender>> All();

  /// The one that is shown or being blended to, as of the last step.
  Weak<VirtualCamera> ActiveCamera() const { return active ? active : Winner(); }
  bool IsBlending() const { return elapsed < duration; }
  bool Shows(const VirtualCamera& camera) const;
  void Step(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

  /// 0 cuts.
  float blendSeconds = 1;
  /// With the new winner, as its blend begins.
  Event<Weak<VirtualCamera>> cameraActivated;

 private:
  struct Shot {
    static Shot Of(const VirtualCamera& camera);
    static Shot Between(const Shot& from, const Shot& to, float t);

    Vector3 position;
    Quaternion rotation;
    Lens lens;
  };

  Weak<VirtualCamera> Winner() const;
  void BlendTo(const Weak<VirtualCamera>& winner);
  void Show(const Shot& shot);

  Weak<VirtualCamera> active;
  /// Whether `active` cuts, kept for when it is gone.
  bool activeCuts = false;
  /// Those being left: more than one after a blend was interrupted.
  std::vector<Weak<VirtualCamera>> outgoing;
  std::optional<Shot> shown;
  Shot start;
  float elapsed = 0;
  float duration = 0;
};

}  // namespace pelluna
