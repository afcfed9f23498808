#pragma once

#include "world/quests/npcs/NPCInteractiveAward.h"

namespace pelluna {

class Animator;
class PlxPlayerQuest;
class PlxQuestAwardElement;
class Sprite;

/// A character that offers a quest: its icon says whether the quest is on offer or under way, a visit opens the
/// bubble in which the player accepts it, and a visit once it is done hands it in for the awards.
class NPCQuestAvailable : public NPCInteractiveAward {
 public:
  static void Describe(Type<NPCQuestAvailable>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  void OnTargetReached(bool reached) override;
  void OnZoomInReached(bool reached) override;
  void OnClick() override;
  void OnDestroy() override;

 protected:
  void UpdateIcon();
  void OnQuestDone(Ref<PlxPlayerQuest> done);
  void ShowBubble();
  Promise<> CreateThen(void (NPCQuestAvailable::*next)(), void (NPCQuestAvailable::*refused)() = nullptr);
  Promise<> Accept();
  Promise<> HandIn();
  void OnHandedIn(List<Ref<PlxQuestAwardElement>> granted, Ref<PlxPlayerQuest> closed);
  void SetAnimatorBool(const char* name);

  Ref<Sprite> questAvailable;
  Ref<Sprite> questInProgress;
  /// Its own bubble, besides the one of an award.
  Weak<SceneObject> ownSpeechBubble;
  Weak<Animator> animator;
  /// Whether a hand-in waits for the server's answer.
  bool handingIn = false;
};

}  // namespace pelluna
