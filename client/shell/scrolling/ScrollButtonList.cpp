#include "client/shell/scrolling/ScrollButtonList.h"

#include "client/shell/scrolling/ScaleByContentChildren.h"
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
  // A list that is refilled destroys its old items at the end of the frame: they are no longer part of it.
  const Weak<SceneObject> content = scrollRect->Content()->Object();
  Weak<SceneObject> first;
  int items = 0;
  for (const Ref<SceneObject>& child : content->ChildList()) {
    if (child->IsMarkedForDestruction() || child->IsBeingDestroyed()) continue;
    if (items++ == 0) first = child;
  }
  if (items == 0) return false;
  // A view that grows with its items may not have grown yet for the ones just added, as when a place has just loaded.
  if (const auto growing = scrollRect->GetComponent<ScaleByContentChildren>()) growing->Update();
  Layouts::Flush();
  const Vector2 item = UiRect::Of(first)->Size();
  const Vector2 view = scrollRect->Viewport()->Size();
  const float fitting = verticalScroll ? view.y / item.y : view.x / item.x;
  return fitting < static_cast<float>(items);
}

}  // namespace pelluna
