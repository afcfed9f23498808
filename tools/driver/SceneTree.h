#pragma once

#include <string>

#include "core/object/Ref.h"

namespace pelluna {

class SceneObject;

/// A line for each object below `top`, or for all: its components, text and place. What lies below
/// an object that is switched off is left out, unless that is `top`.
std::string DescribeScene(const Weak<SceneObject>& top = nullptr);

/// The texts on screen, on one line.
std::string DescribeVisibleTexts();

}  // namespace pelluna
