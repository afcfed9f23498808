#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class BabyAtHomeRecipient;

/// Switches a home between its usual view and the map, on which every tile has a button.
class MapMode : public Component {
 public:
  PELLUNA_ENUM(Mode, Normal, Map, ChooseBabyRoom);

  static void Describe(Type<MapMode>& type);
  /// False outside a home.
  static bool Active();

  void OnCreate() override;
  void OnDestroy() override;

  /// `state` is the name of a mode. The recipient is told of the room that is chosen.
  void SetState(const String& state, const Weak<BabyAtHomeRecipient>& recipient = nullptr);
  Mode GetState() const { return mapViewMode; }

 private:
  void ShowChooseRoomPanel();

  Weak<SceneObject> homeView;
  /// What is shown with the map, the way back above all.
  Weak<SceneObject> isometricView;
  Mode mapViewMode = Mode::Normal;
  Weak<SceneObject> additionalPanel;
};

}  // namespace pelluna
