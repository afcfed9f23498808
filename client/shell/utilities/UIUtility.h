#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class SceneObject;
class ScrollView;

namespace UIUtility {

/// Scrolls so that a child of the content is in the middle of the view.
void SnapTo(const Weak<ScrollView>& scrollView, const Weak<SceneObject>& item);

}  // namespace UIUtility

}  // namespace pelluna
