/*
 * Finds the property by its id among the definitions of the given type and builds the pattern from
 * the expression there; an unknown id throws.
 */
#include "content_server/data/records/types/ValidationPattern.h"

namespace pelluna::cms {

Pattern ValidationPatternOf(const ObjectProperty& property, int64_t objectTypeId) {
  for (const ObjectProperty& definition : ObjectProperty::GetByObjectTypeId(objectTypeId)) {
    if (definition.objectPropertyId == property.objectPropertyId)
      return Pattern("(?n)" + definition.validationExpression);
  }
  throw ArgumentError("The object's type has no property {}", property.DisplayName());
}

}  // namespace pelluna::cms
