#pragma once

#include "client/session/ServiceManager.h"

namespace pelluna {

class PlxAvatarShowcase;
class PlxOID;

/// Bred babies on show, each with its parents.
class ShowcaseServices : public ServiceManager {
 public:
  using Entries = List<Ref<PlxAvatarShowcase>>;

  /// The latest entries for a rarity below 4, else the winners. Either list is fetched until it has some.
  Promise<Entries> GetShowcaseAvatars(int16_t rarity);
  Promise<Ref<PlxAvatarShowcase>> GetPlayerAvatarShowcase(PlxOID playerAvatarId);

 private:
  Entries latest;
  Entries winners;
};

}  // namespace pelluna
