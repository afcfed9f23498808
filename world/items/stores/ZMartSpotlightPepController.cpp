/*
 * Keeps a spotlight announcement's toggle in step with its selection: off after Initialize and
 * Deselect, on after Select. The toggle is set after the base class has run, and a selectable that
 * is no Toggle is left alone.
 */
#include "world/items/stores/ZMartSpotlightPepController.h"

#include "engine/ui/controls/Toggle.h"

namespace pelluna {

PELLUNA_COMPONENT(ZMartSpotlightPepController);

void ZMartSpotlightPepController::SetToggle(bool isOn) const {
  if (const auto toggle = selectable.As<Toggle>()) toggle->SetOn(isOn);
}

void ZMartSpotlightPepController::Initialize(const Ref<PlxAnnouncement>& shown) {
  AnnouncementController::Initialize(shown);
  SetToggle(false);
}

void ZMartSpotlightPepController::Select() {
  AnnouncementController::Select();
  SetToggle(true);
}

void ZMartSpotlightPepController::Deselect() { SetToggle(false); }

}  // namespace pelluna
