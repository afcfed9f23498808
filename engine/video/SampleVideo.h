#pragma once

#include "core/data/Bytes.h"

namespace pelluna {

/// A Matroska file of four seconds, 320 by 180: a ball bounces across a lawn under a blue sky and rings at each bounce.
/// It stands in for real videos.
Bytes MakeSampleVideo();

}  // namespace pelluna
