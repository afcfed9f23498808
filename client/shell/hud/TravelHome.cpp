#include "client/shell/hud/TravelHome.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(TravelHome);

void TravelHome::Describe(Type<TravelHome>& type) {
  type.Field("isDock", &TravelHome::isDock).Operation("OnClick", &TravelHome::OnClick);
}

void TravelHome::OnEnable() {}

void TravelHome::OnClick() { NotBuiltYet("travelling home"); }

}  // namespace pelluna
