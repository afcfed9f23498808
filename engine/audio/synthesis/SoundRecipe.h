#pragma once

#include "engine/assets/ContentValue.h"
#include "engine/audio/synthesis/Score.h"

namespace pelluna {

/// Reads the contents of a .sound.yaml file; docs/sound.md has the format. Throws ContentError.
Score ReadSoundRecipe(const ContentValue& recipe);

}  // namespace pelluna
