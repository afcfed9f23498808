/*
 * Resizes the scroll view on the same object at each update, along the axes it scrolls. The length
 * is the first active child's size times the number of active children, so it suits items of equal
 * size and leaves out spacing and padding.
 */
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
  if (!scrollRect || !scrollRect->Content()) return;
  const Weak<SceneObject> content = scrollRect->Content()->Object();
  // Only the items that show take room: a row template kept hidden in the list, or a hidden row, does not.
  Weak<SceneObject> first;
  int count = 0;
  for (int index = 0; index < content->ChildCount(); ++index) {
    const Weak<SceneObject> child = content->Child(index);
    if (!child->IsActiveSelf()) continue;
    if (!first) first = child;
    ++count;
  }
  // With nothing active the view keeps its last size.
  if (count == 0) return;
  const auto firstRect = UiRect::Of(first);
  if (!firstRect) return;
  const Vector2 needed = firstRect->Size() * static_cast<float>(count);
  // With rows 40 high and a limit of 300, five rows give 200 and ten give 300. A limit left at 0
  // gives a height of 0, not an unlimited one.
  if (scrollRect->IsVertical()) scrollRect->GetRect().SetHeight(std::min(VerticalMaxSize, needed.y));
  if (scrollRect->IsHorizontal()) scrollRect->GetRect().SetWidth(std::min(HorizontalMaxSize, needed.x));
}

}  // namespace pelluna
