#pragma once

#include "engine/scene/Component.h"

namespace pelluna::Fruzzle {

/// Marks a fly, which blocks its cell until a chain pops beside it.
class Bug : public Component {};

}  // namespace pelluna::Fruzzle
