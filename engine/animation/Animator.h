#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/Playback.h"

namespace pelluna {

/// Runs an AnimatorController on its object and the objects below. A parameter that the controller lacks is
/// ignored, and reads as 0. Disabling pauses it; deactivating its object sends it back to its first states.
class Animator : public Playback {
 public:
  Animator();
  ~Animator() override;

  static void Describe(Type<Animator>& type);

  const Ref<AnimatorController>& Controller() const { return controller; }
  /// Another controller starts afresh, as after Rebind.
  void SetController(const Ref<AnimatorController>& value);
  /// Puts the objects back to rest, resets states and parameters, and looks the objects up again when next needed.
  void Rebind();

  bool HasParameter(std::string_view name) const { return IndexOf(name) >= 0; }
  std::vector<String> ParameterNames() const;
  /// A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  int GetInt(std::string_view name) const { return Math::RoundToInt(GetFloat(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);

  /// Starts the state of this name, in the first layer that has one. False if none has.
  bool Play(std::string_view state, float normalizedTime = 0) { return CrossFade(state, 0, normalizedTime); }
  bool CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
  /// During a fade, the state that is fading in. Blank for a layer that does not exist.
  AnimatorStateInfo CurrentState(int layer = 0) const;
  bool IsFading(int layer = 0) const { return HasLayer(layer) && layers[layer].IsFading(); }

  int LayerCount() const { return static_cast<int>(layers.size()); }
  /// -1 if there is none, which the other layer methods ignore.
  int LayerIndex(std::string_view name) const { return controller ? controller->FindLayer(name) : -1; }
  float LayerWeight(int layer) const { return HasLayer(layer) ? layers[layer].weight : 0; }
  void SetLayerWeight(int layer, float weight);

  void Advance(float seconds) override;
  void OnDisable() override;

 private:
  int IndexOf(std::string_view name) const { return controller ? controller->FindParameter(name) : -1; }
  bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
  void AdvanceLayers(float seconds);

  Ref<AnimatorController> controller;
  Ref<Rig> rig;
  std::vector<float> parameters;
  std::vector<AnimatorLayer> layers;
  AnimatorLayer::Calls pendingCalls;
};

}  // namespace pelluna
