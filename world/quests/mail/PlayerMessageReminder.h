#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "world/quests/inworld/GuestAccountReminderQuestController.h"

namespace pelluna {

/// Pops up a message when the player comes to one of the quest's places a second time or later; its panel's "Go"
/// leads the player to the quest's destination.
class PlayerMessageReminderQuestController : public OfferReminderQuestController {
 public:
  static constexpr const char* kPopIn = "UI/Controls/Popins/PlayerMessageEvent";

  String AssetToSpawn() const override { return kPopIn; }
  bool CanSpawn() const override { return OfferReminderQuestController::CanSpawn() && landedToLocation > 1; }
};

/// The message's pop-in. It opens itself on its first frame, which claims the message and opens its panel.
class PlayerMessageEvent : public GuestAccountEvent {
 public:
  static constexpr const char* kClaimEvent = "Do.Claim";

  Promise<Weak<SceneObject>> InstantiateOffer() override;
  void Start() override;
};

/// The message's panel, whose "Go" starts the guided walk to the quest's destination.
class PlayerMessageReminder : public Component, public IQuestView {
 public:
  static void Describe(Type<PlayerMessageReminder>& type);

  void Initialize(const Weak<QuestController>& value, bool isNew) override { controller = value; }
  Weak<QuestController> GetQuestController() const override { return controller; }
  void OnClick();

 private:
  Weak<QuestController> controller;
};

}  // namespace pelluna
