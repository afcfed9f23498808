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

 protected:
  /// Takes up the count of the list below again, which does not reach this object while it is hidden.
  void OnEnable() override;

 private:
  bool enabledBefore = false;
  Weak<Button> showButton;
  Weak<Button> hideButton;
  Weak<SceneObject> challengeList;
};

}  // namespace pelluna
