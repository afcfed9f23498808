#pragma once

#include "world/characters/avatars/BaseAvatarController.h"

namespace pelluna {

class PlxPlayerStats;

/// A friend's current pet inside a panel, which follows the friend's statistics through it.
class FriendsAvatarController : public BaseAvatarController {
 public:
  Event<Ref<PlxPlayerStats>, int, String> OnStatsUpdate;

  void CreateAvatar() override;
  void Start() override;

 private:
  Promise<> BuildAvatar();
  void StatsService_OnStatsUpdate(Ref<PlxPlayerStats> stat, int change, String cause);
};

}  // namespace pelluna
