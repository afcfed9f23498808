/*
 * Waits for the loading screen to finish, then opens the arcade window if the zone the player is
 * in is also the one recorded as the previous zone.
 */
#include "minigames/frame/arcade/AutoStartArcadeUI.h"

#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/places/ZoneController.h"
#include "core/diagnostics/Log.h"
#include "minigames/frame/arcade/ArcadeUIController.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/world/PlxZoneInstance.h"

namespace pelluna {

PELLUNA_COMPONENT(AutoStartArcadeUI);

void AutoStartArcadeUI::OnCreate() {
  NotificationService<bool>::AddListener(LoadingScreenManager::kLoadingScreenFinished,
                                         {this, &AutoStartArcadeUI::Init});
}

void AutoStartArcadeUI::Init(bool) {
  // One notice is enough. Were the listener kept, a later loading screen would run this check
  // again.
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  const auto root = FindInScene<ZoneController>();
  // Coming from any other zone, or with no ZoneController in the scene, the window stays closed.
  if (!root || root->ZoneInstance()->zone->oid != root->previousZone) return;
  Log::Info("we need to show arcade menu");
  ArcadeWindow::Open();
}

}  // namespace pelluna
