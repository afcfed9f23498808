/*
 * Represents one announcement and reports to the objects above it through messages sent up the
 * scene. Select, which the carousel also calls, asks only to be shown, while a click asks for the
 * carousel to stop as well.
 */
#include "client/account/news/AnnouncementController.h"

#include "engine/ui/controls/Toggle.h"
#include "protocol/model/notifications/PlxAnnouncement.h"

namespace pelluna {

PELLUNA_COMPONENT(AnnouncementController);

void AnnouncementController::Describe(Type<AnnouncementController>& type) {
  type.Field("selectable", &AnnouncementController::selectable).Operation("OnClick", &AnnouncementController::OnClick);
}

void AnnouncementController::Initialize(const Ref<PlxAnnouncement>& shown) {
  announcement = shown;
  // A control assigned in the scene takes precedence over the first one found below.
  if (!selectable) selectable = FindInChildren<Control>();
}

void AnnouncementController::Select() {
  if (const auto toggle = selectable.As<Toggle>()) {
    // Set silently so that switching the toggle from code does not raise the change event a
    // player's click would.
    toggle->SetOnSilently(true);
  } else if (selectable) {
    selectable->TakeFocus();
  }
  Object()->SendUp("SelectActiveObject", Weak<AnnouncementController>(this));
}

void AnnouncementController::OnClick() {
  Object()->SendUp("StopAndSelectActiveObject", Weak<AnnouncementController>(this));
}

}  // namespace pelluna
