#pragma once

#include "content_server/data/records/types/ObjectProperty.h"
#include "core/text/Pattern.h"

namespace pelluna::cms {

/// The pattern of a property, in which only named groups capture. It is taken from the type's own definition, not from
/// the copy, which has been with an editor.
Pattern ValidationPatternOf(const ObjectProperty& property, int64_t objectTypeId);

}  // namespace pelluna::cms
