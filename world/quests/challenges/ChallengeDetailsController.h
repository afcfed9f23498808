/*
 * Declares the controller of a challenge's window, which stands in the template that
 * ChallengeQuestController instantiates. OnLoadChildren of that class looks for it on the root of
 * the new window and calls Initialize; the step rows are filled apart from it, by a
 * ChallengeStepListController below the same root.
 */
#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "client/shell/nodes/NodeController.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"

namespace pelluna {

class ChallengeQuestController;
class Label;
class PlxPlayerQuest;
class RawPicture;
class RuledAsset;
class Template;

/// The window of one challenge: its header, its prizes and the way to redeem them.
class ChallengeDetailsController : public NodeController, public IQuestView {
 public:
  using AwardList = List<Ref<PlxQuestAwardElement>>;

  static constexpr const char* kAwardTemplate = "UI/Controls/ChallengeAward";
  static constexpr const char* kOpenSound = "UI/Sounds/open_challenge_window";

  static void Describe(Type<ChallengeDetailsController>& type);

  // OnLoadChildren passes false for isNew even when a new challenge has opened its window by
  // itself.
  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;

  /// Shows one icon for each prize, in place of those shown.
  void InstantiateAwards(List<Ref<RuledAsset>> awards);
  void InstantiateAward(const Ref<RuledAsset>& award, const Ref<Template>& iconTemplate);
  void RedeemAwards();

  void OnDestroy() override;

 private:
  void ShowRedeemState(bool tellWhenExpired);
  void Controller_OnQuestCompleted(Ref<PlxPlayerQuest> playerQuest);
  void Controller_OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  void Unsubscribe();

  Weak<Label> chain;
  Weak<Label> title;
  Weak<Label> subtitle;
  Weak<SceneObject> awardsContent;
  Weak<SceneObject> redeemButton;
  Weak<SceneObject> noRedeemButton;
  Weak<SceneObject> timeOutText;
  Weak<SceneObject> heirloomLink;
  Weak<RawPicture> npc;
  // Held weakly, like the scene objects above, so the window keeps no challenge alive and a use
  // has to allow for null.
  Weak<ChallengeQuestController> controller;
};

}  // namespace pelluna
