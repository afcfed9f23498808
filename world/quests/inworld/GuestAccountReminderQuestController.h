#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "world/quests/inworld/OfferEvent.h"
#include "world/quests/spawning/OfferReminderQuestController.h"

namespace pelluna {

/// Reminds a player on a guest account, now and then, to make a full account.
class GuestAccountReminderQuestController : public OfferReminderQuestController {
 public:
  static constexpr const char* kPopIn = "UI/Controls/Popins/GuestAccountEvent";

  String AssetToSpawn() const override { return kPopIn; }
  bool AllowedOnLogin() const override { return true; }
};

/// The guest reminder's pop-in: a tap opens the quest's reminder dialog, whose closing clears the reminder.
class GuestAccountEvent : public OfferEvent {
 public:
  Promise<Weak<SceneObject>> InstantiateOffer() override;
};

/// The reminder dialog's button that asks for a full account.
class GuestAccountReminder : public BaseController {
 public:
  static constexpr const char* kAccountWindow = "UI/Controls/CreateQuorAccount";

  static void Describe(Type<GuestAccountReminder>& type);

  void OnClick();
};

}  // namespace pelluna
