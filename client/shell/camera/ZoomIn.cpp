#include "client/shell/camera/ZoomIn.h"

namespace pelluna {

PELLUNA_COMPONENT(ZoomIn);

}  // namespace pelluna
