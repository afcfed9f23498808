/*
 * Runs a test case against a whole client, played through one driver that takes worded steps and
 * moves time on, while pushed notifications and avatar lookups go through the client's own static
 * services.
 */
#pragma once

#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/players/PlxPlayer.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {

/// The real client with a sandbox of its own.
class WorldTest : public testing::Test {
 protected:
  void Do(std::string_view step) { JourneyStep::Run(driver, step); }
  SandboxRun& Sandbox() { return SandboxRun::Of(driver); }

  void GoToTown() {
    // The zone is loaded by its sandbox id, without a tap on the map, and time has to move on
    // before the arrival step can look.
    ZoneLoader::LoadZone(Sandbox().IdOf("zones", "Town"));
    driver.Advance(0.2f);
    Do("arrive");
  }

  static Weak<PlayerAvatarController> MyPet() { return PlayerInstancesController::CurrentPlayerAvatar(); }
  Weak<PlayerAvatarController> PetOf(const std::string& player) {
    return PlayerInstancesController::GetOtherPlayerCurrentAvatar(Sandbox().PlayerId(player));
  }

  /// As if a server had sent it.
  template <class Notify, class... Fields>
  static void Push(const Fields&... fields) {
    NotificationService<Ref<PlxClientNotify>>::Notify(Notify::kChannel, New<Notify>(fields...));
  }

  // Named after the running test, so the fixture can only be constructed while gtest runs one:
  // outside a test, current_test_info() is null.
  Driver driver{{.name = testing::UnitTest::GetInstance()->current_test_info()->name()}};
};

}  // namespace pelluna
