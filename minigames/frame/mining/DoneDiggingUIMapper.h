#pragma once

#include "client/shell/hud/GUIStackController.h"
#include "client/shell/nodes/IQuestView.h"
#include "core/collections/List.h"
#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class Button;
class InworldQuestController;
class Label;
class PlxPlayerQuestObject;
class RawPicture;

/// What the pet dug up, settled once the digging is over: every piece of slag is traded in, then one kind of gem is
/// claimed, by itself when only one kind was found, or as the player chooses. Then a panel sends the player back to
/// Mirabel, whose shop buys gems, or asks them to come back later.
class DoneDiggingUIMapper : public BaseController, public IQuestView {
 public:
  static void Describe(Type<DoneDiggingUIMapper>& type);

  /// The zone of Mirabel's shop: the Oddment Shop stands in the main town.
  static constexpr PlxOID kShopZone{4, 16, 0, 9223726};
  static constexpr const char* kClaimEvent = "Do.Claim";
  static constexpr const char* kRedeemItem = "Redeem";
  static constexpr float kAutoClaimDelay = 2;
  static constexpr float kComeBackDelay = 3.5f;
  static constexpr float kSelectionDelay = 4.5f;
  /// More slag claims than these, and no gem is claimed.
  static constexpr int kMostSlagClaims = 2;

  void OnDestroy() override;

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;

  void OnSelect(int index);
  /// Trades in the slag among the items, one piece a claim; yields how many claims were sent.
  Promise<int> ReclaimSlag(List<Ref<PlxPlayerQuestObject>> items);
  void TravelToOddment();

  const List<Ref<PlxPlayerQuestObject>>& GemsList() const { return gemsList; }

 private:
  Promise<> Settle();
  Promise<> Claim(int index);
  void PopulateSelection(const List<Ref<PlxPlayerQuestObject>>& gems);
  Promise<> ShowSlot(int slot, Ref<PlxPlayerQuestObject> gem);
  void HideUI();
  Routine AfterDelay(float seconds, std::function<void()> step);

  Weak<SceneObject> returnToMirabel;
  Weak<SceneObject> selectGems;
  Weak<SceneObject> comeBack;
  List<Weak<RawPicture>> images = List<Weak<RawPicture>>::Create();
  List<Weak<Button>> buttons = List<Weak<Button>>::Create();
  List<Weak<Label>> texts = List<Weak<Label>>::Create();
  List<Weak<Label>> quantityTexts = List<Weak<Label>>::Create();
  List<Ref<PlxPlayerQuestObject>> gemsList = List<Ref<PlxPlayerQuestObject>>::Create();
  Weak<InworldQuestController> controller;
  RoutineHandle waitToShow;

  PermissionSet hudHidden;
};

}  // namespace pelluna
