#pragma once

#include <string>

#include "core/data/Bytes.h"

/// Unpredictable values, for keys, salts and tokens.
namespace pelluna::SecureRandom {

Bytes NextBytes(size_t count);
/// From 0 to below `count`, each as likely.
int Next(int count);
/// A version 4 UUID in lower case with hyphens.
std::string NewUuid();

}  // namespace pelluna::SecureRandom
