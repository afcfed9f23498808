#include "client/shell/scrolling/ScaleByContentChildren.h"

#include <algorithm>

#include "core/math/Vector2.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollView.h"

namespace pelluna {

PELLUNA_COMPONENT(ScaleByContentChildren);

void ScaleByContentChildren::Describe(Type<ScaleByContentChildren>& type) {
  using Self = ScaleByContentChildren;
  type.Field("HorizontalMaxSize", &Self::HorizontalMaxSize).Field("VerticalMaxSize", &Self::VerticalMaxSize);
}

void ScaleByContentChildren::Update() {
  const auto scrollRect = GetComponent<ScrollView>();
  const Weak<SceneObject> content = scrollRect->Content()->Object();
  if (content->ChildCount() == 0) return;
  const Vector2 needed = UiRect::Of(content->Child(0))->Size() * static_cast<float>(content->ChildCount());
  if (scrollRect->IsVertical()) scrollRect->GetRect().SetHeight(std::min(VerticalMaxSize, needed.y));
  if (scrollRect->IsHorizontal()) scrollRect->GetRect().SetWidth(std::min(HorizontalMaxSize, needed.x));
}

}  // namespace pelluna
