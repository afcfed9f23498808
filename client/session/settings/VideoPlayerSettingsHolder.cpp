/*
 * Registers the holder component with the engine through PELLUNA_COMPONENT.
 */
#include "client/session/settings/VideoPlayerSettingsHolder.h"

namespace pelluna {

PELLUNA_COMPONENT(VideoPlayerSettingsHolder);

}  // namespace pelluna
