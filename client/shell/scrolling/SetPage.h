#pragma once

#include <vector>

#include "core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace pelluna {

class ScrollView;
class Toggle;

/// One toggle for each page of a row of equally wide items.
class SetPage : public Component {
 public:
  static void Describe(Type<SetPage>& type);

  void Initialize(int count, int currentItem);
  /// For the toggles.
  void ToggleClick();
  void UpdatePosition(int pageNo);
  /// For the scroll view.
  void OnPositionChange(Vector2 position);
  int CalculatePageNo(Vector2 position) const;

 private:
  void SelectPage(int pageNo);

  Weak<ScrollView> pagedContainer;
  Weak<Toggle> toggleTemplate;
  /// How many items two neighbouring pages share.
  int interlacing = 1;

  std::vector<Weak<Toggle>> pagingButtons;
  float currentPosition = -1;
  float totalscroll = 0;
  float pageSize = 0;
};

}  // namespace pelluna
