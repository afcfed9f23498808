/*
 * Moves the content to minus the sum of the viewport's and item's local positions: 0 and -300 give
 * 300.
 */
#include "client/shell/utilities/UIUtility.h"

#include "engine/ui/Ui.h"
#include "engine/ui/controls/ScrollView.h"

namespace pelluna {

void UIUtility::SnapTo(const Weak<ScrollView>& scrollView, const Weak<SceneObject>& item) {
  Ui::Settle();
  const Vector3 offset = scrollView->Viewport()->Object()->LocalPosition() + item->LocalPosition();
  scrollView->Content()->Object()->SetLocalPosition({-offset.x, -offset.y, 0});
}

}  // namespace pelluna
