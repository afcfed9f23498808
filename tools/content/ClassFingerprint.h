#pragma once

#include <cstdint>

namespace pelluna {

class TypeInfo;

/// Changes when anything changes that content can see of a class: bases, fields, their types, the
/// names in their enums, operations.
uint64_t ClassFingerprint(const TypeInfo& type);

}  // namespace pelluna
