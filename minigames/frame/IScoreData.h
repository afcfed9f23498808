#pragma once

// A game reports through the frame; the report itself is the quests' business.
#include "world/quests/games/IScoreData.h"
