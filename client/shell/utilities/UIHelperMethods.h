#pragma once

#include "core/math/Bounds.h"
#include "core/object/Ref.h"

namespace pelluna {

class SceneObject;
class UiRect;

/// For showing models on a panel.
namespace UIHelperMethods {

inline constexpr Bounds adult_size{{0, 0, 0}, {1, 1, 1}};
inline constexpr Bounds child_size{{0, 0, 0}, {0.75f, 0.75f, 0.75f}};
inline constexpr Bounds baby_size{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};

void SetLayerOnAllRecursive(const Weak<SceneObject>& object, int layer);
/// Around all that the object draws but particles. It holds the world's origin too unless the object itself draws.
Bounds Get3dObjectBounds(const Weak<SceneObject>& object);

// The scale at which a box, a pet of a life stage or another rectangle just fits the panel.
float GetScalingFactor(const Weak<UiRect>& uiPanel, const Bounds& itemBounds);
float GetScalingFactor(const Weak<UiRect>& uiPanel, int petState);
float GetScalingFactorByRectTransforms(const Weak<UiRect>& uiPanel, const Weak<UiRect>& item);

}  // namespace UIHelperMethods

}  // namespace pelluna
