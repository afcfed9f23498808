/*
 * Passes each click on to the analytics together with the tag set in the template; the button
 * reaches it through the "OnClick" operation.
 */
#include "minigames/frame/arcade/AnalyticsOnClick.h"

#include "client/session/AnalyticsUtility.h"

namespace pelluna {

PELLUNA_COMPONENT(AnalyticsOnClick);

void AnalyticsOnClick::Describe(Type<AnalyticsOnClick>& type) {
  type.Field("trackTag", &AnalyticsOnClick::trackTag).Operation("OnClick", &AnalyticsOnClick::OnClick);
}

void AnalyticsOnClick::OnClick() { AnalyticsUtility::OnClick(trackTag, "OK"); }

}  // namespace pelluna
