#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "world/quests/lists/IQuestListView.h"

namespace pelluna {

class ChallengeQuestController;

/// Shows a list's challenges in a grid that widens with their number.
class ChallengeListController final : public Component, public IQuestListView {
 public:
  static void Describe(Type<ChallengeListController>& type);

  void Initialize(const Weak<PlayerQuestListController>& questListController) override;
  void InstantiateObject(const Weak<ChallengeQuestController>& challenge, const Ref<Template>& view);
  void UpdateGridLayout();
  /// Closes the window once the last of its challenges has been redeemed and its tile has gone: an empty board is
  /// hidden, and so is the window that shows it.
  void LateUpdate() override;

 private:
  void Controller_OnNewPlayerQuest(Weak<SceneObject> element);

  /// The template of one challenge's view.
  String resource;
  /// Whether a challenge has been shown since the window opened.
  bool showedAny = false;
};

}  // namespace pelluna
