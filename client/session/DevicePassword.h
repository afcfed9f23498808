#pragma once

#include "core/text/String.h"

namespace pelluna {

/// The password of an account that belongs to this device: a signed 32-bit number in decimal. It is derived from a
/// random secret that never leaves the profile, and not from the device's id, which is sent in the clear.
String DevicePassword();

}  // namespace pelluna
