/*
 * Counts every child of the content as a page after a fresh layout, sizes the pages and jumps to
 * the current one without a tween.
 */
#include "client/shell/scrolling/HorizontalScrollSnap.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/layout/Layouts.h"

namespace pelluna {

PELLUNA_COMPONENT(HorizontalScrollSnap);

void HorizontalScrollSnap::Recount() {
  updatedChildren = false;
  Layouts::RebuildNow(Object());
  elementsLength = content->Object()->ChildCount();
  currentIndex = Clamp(currentIndex);
  UpdateContentSize();
  ShowIndex(true);
}

}  // namespace pelluna
