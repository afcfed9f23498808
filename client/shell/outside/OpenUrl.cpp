/*
 * Opens a page on a press and disables its button until waitTime has passed, so that hasty presses
 * do not open the page several times.
 */
#include "client/shell/outside/OpenUrl.h"

#include "engine/platform/Browser.h"
#include "engine/ui/controls/Button.h"

namespace pelluna {

PELLUNA_COMPONENT(OpenUrl);

void OpenUrl::Describe(Type<OpenUrl>& type) {
  using Self = OpenUrl;
  type.Field("url", &Self::url).Field("button", &Self::button).Field("waitTime", &Self::waitTime);
  type.Operation("OnClick", &Self::OnClick);
}

void OpenUrl::OnClick() {
  Browser::Open(url);
  button->SetInteractable(false);
  CallAfter(waitTime, &OpenUrl::EnableButton);
}

void OpenUrl::EnableButton() { button->SetInteractable(true); }

}  // namespace pelluna
