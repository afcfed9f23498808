/*
 * Exposes the zoom limits and the gesture step of a virtual camera as named fields.
 */
#include "client/shell/camera/ZoomDomain.h"

namespace pelluna {

PELLUNA_COMPONENT(ZoomDomain);

void ZoomDomain::Describe(Type<ZoomDomain>& type) {
  using Self = ZoomDomain;
  type.Field("minZoom", &Self::minZoom).Field("maxZoom", &Self::maxZoom).Field("sensitivity", &Self::sensitivity);
}

}  // namespace pelluna
