#pragma once

#include "client/account/guidance/IDestination.h"
#include "client/shell/nodes/IQuestView.h"
#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class CameraSwingInteractiveObject;
class Image;
class OkCancelUIScript;

/// An award that a character holds for the player: its icon floats over the character while the quest's "Harvest"
/// count allows a harvest, and a visit to the character opens its speech bubble.
class NPCInteractiveAward : public BaseController, public IQuestView, public IDestination {
 public:
  static constexpr const char* kDefaultBubble = "UI/Controls/NPCSpeechBubble";
  static constexpr const char* kClickSound = "UI/Sounds/click_on_NPC";

  static void Describe(Type<NPCInteractiveAward>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;

  virtual void OnTargetReached(bool reached) {}
  virtual void OnZoomInReached(bool reached);
  virtual void OnClick();

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> current) override;
  /// Not supported.
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

  const Weak<CameraSwingInteractiveObject>& GetInteractiveObject() const { return interactiveObject; }
  const Weak<SceneObject>& SpeechBubble() const { return speechBubble; }

  void OnDestroy() override;

 protected:
  /// Finds, or adds, the interactive object of the character, and follows it.
  void FindInteractiveObject();
  /// Shows the view only while the quest can be harvested.
  Promise<> CheckStatus();
  void ShowIcon(bool shown);
  /// Starts the walk to the character, as a tap on it does.
  void StartInteraction();
  void EndInteraction();
  void PlayClickSound() const;
  /// The bubble's buttons answer through this.
  static Weak<OkCancelUIScript> ButtonsOf(const Weak<SceneObject>& bubble);

  Weak<Image> image;
  bool overideLayerMask = true;
  bool hideUI = true;
  Weak<QuestController> controller;
  Weak<CameraSwingInteractiveObject> interactiveObject;
  Weak<SceneObject> speechBubble;
};

}  // namespace pelluna
