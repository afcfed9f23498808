#pragma once

#include "client/shell/scrolling/ScrollButtonList.h"

namespace pelluna {

/// The fold-out list of challenges. Its button shows only while there are any.
class ChallengeList final : public ScrollButtonList {
 public:
  static void Describe(Type<ChallengeList>& type);

  using ScrollButtonList::UpdateViewComponents;
  void UpdateViewComponents(int count) override;
  void Hide();

 private:
  Weak<Button> showButton;
  Weak<Button> hideButton;
  Weak<SceneObject> challengeList;
};

}  // namespace pelluna
