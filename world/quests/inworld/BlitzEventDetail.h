#pragma once

#include "client/services/collection/CollectionServiceBase.h"
#include "client/shell/nodes/IQuestView.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class BlitzEventQuestController;
class Label;
class PlxPlayerQuest;
class PlxPlayerQuestObject;
class RawPicture;

/// A blitz event's tile: its title, icon and the count of what the player can exchange. A tap opens the prizes.
class BlitzEventDetail : public BaseController, public IQuestView {
 public:
  static constexpr const char* kPrizeWindow = "UI/Controls/BlitzWindow";
  static constexpr const char* kRedeemable = "Redeemable";

  static void Describe(Type<BlitzEventDetail>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not supported.
  Weak<QuestController> GetQuestController() const override;
  void Start() override;
  void OnDestroy() override;
  void OnClick();

 private:
  Promise<> LoadIcons();
  Promise<> ShowCount();
  void OnQuestItem(Ref<PlxPlayerQuestObject> object, int change);
  void OnClosed(AwardList awards, Ref<PlxPlayerQuest> closed);

  Weak<Label> title;
  Weak<RawPicture> image;
  Weak<Label> counter;
  Weak<Label> collected;
  Weak<BlitzEventQuestController> controller;
};

}  // namespace pelluna
