#pragma once

// The shell has it now; include that.
#include "client/shell/widgets/CursorOver.h"
