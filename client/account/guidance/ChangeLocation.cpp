/*
 * Binds the locationtext label by name; the dialog's behaviour is inherited from OkCancelUIScript.
 */
#include "client/account/guidance/ChangeLocation.h"

#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(ChangeLocation);

void ChangeLocation::Describe(Type<ChangeLocation>& type) { type.Field("locationtext", &ChangeLocation::locationtext); }

}  // namespace pelluna
