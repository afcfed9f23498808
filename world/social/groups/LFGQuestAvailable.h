#pragma once

#include "protocol/model/PlxOID.h"
#include "world/quests/npcs/NPCQuestAvailable.h"

namespace pelluna {

class Button;
class PlxPlayerQuest;
class PlxQuestAwardElement;

/// A character or sign that offers a group game. A visit asks whether to join, or says that the event takes no more
/// players or that the player's only play of it is used. The game's details keep the two flags up to date.
class LFGQuestAvailable : public NPCQuestAvailable {
 public:
  /// The replacement instances that one offer may make over its life.
  static constexpr int cRetryCount = 3;
  static constexpr const char* kJoinTemplate = "UI/Controls/SystemMessageOkCancel";

  static void Describe(Type<LFGQuestAvailable>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  void OnZoomInReached(bool reached) override;
  void OnClick() override;
  void OnDestroy() override;

  void TooLateToJoin(bool active);
  void LimitedPlay(bool active);
  bool IsTooLateToJoin() const { return tooLateTojoin; }
  bool IsLimitedPlay() const { return limitedPlays; }
  int Retries() const { return retries; }

  virtual void OnOK(bool ok);
  virtual Promise<> Accept(bool ok, bool asOwner);

  /// The dialog that asks whether to join: the quest's own when it names one that the resources hold, else the
  /// standard question. A path that climbs out of the resources or starts at their root is never used.
  static String JoinTemplateOf(const String& joinUI);

 private:
  void Redraw();
  void ShowOffer(bool shown);
  bool Clickable() const;
  void OnClosed(List<Ref<PlxQuestAwardElement>> granted, Ref<PlxPlayerQuest> closed);
  void OnSomebodyLeft(PlxOID player);
  Promise<> Retry(bool asOwner);

  Weak<Button> button;
  bool requiresOwneship = false;
  int retries = 0;
  bool tooLateTojoin = true;
  bool limitedPlays = false;
};

}  // namespace pelluna
