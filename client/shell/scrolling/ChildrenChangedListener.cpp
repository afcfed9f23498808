/*
 * Detects a changed child list by storing the new one and comparing the old.
 */
#include "client/shell/scrolling/ChildrenChangedListener.h"

#include <utility>

namespace pelluna {

PELLUNA_COMPONENT(ChildrenChangedListener);

bool ChildrenChangedListener::NoteChildren() { return std::exchange(children, Object()->Children()) != children; }

}  // namespace pelluna
