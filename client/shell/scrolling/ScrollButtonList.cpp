#include "client/shell/scrolling/ScrollButtonList.h"

#include "core/diagnostics/Log.h"
#include "core/math/Vector2.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layouts.h"

namespace pelluna {

PELLUNA_COMPONENT(ScrollButtonList);

void ScrollButtonList::Describe(Type<ScrollButtonList>& type) {
  using Self = ScrollButtonList;
  type.Field("scrollUp", &Self::scrollUp).Field("scrollDown", &Self::scrollDown);
  type.Field("scrollRect", &Self::scrollRect).Field("verticalScroll", &Self::verticalScroll);
}

void ScrollButtonList::UpdateViewComponents(int count, int targetIndex) {
  const bool needed = count >= 1 && Overflows();
  scrollUp->Object()->SetActive(needed);
  scrollDown->Object()->SetActive(needed);
  if (count < 1 || targetIndex < 0) return;
  const float position = count > 1 ? static_cast<float>(targetIndex) / static_cast<float>(count - 1) : 0;
  Log::Info("TEST {} {} {}", targetIndex, count, position);
  scrollRect->SetHorizontalPosition(position);
}

bool ScrollButtonList::Overflows() const {
  const Weak<SceneObject> content = scrollRect->Content()->Object();
  if (content->ChildCount() == 0) return false;
  Layouts::Flush();
  const Vector2 item = UiRect::Of(content->Child(0))->Size();
  const Vector2 view = scrollRect->Viewport()->Size();
  const float fitting = verticalScroll ? view.y / item.y : view.x / item.x;
  return fitting < static_cast<float>(content->ChildCount());
}

}  // namespace pelluna
