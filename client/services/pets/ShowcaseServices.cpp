#include "client/services/pets/ShowcaseServices.h"

#include "client/session/TemplateCacheService.h"
#include "protocol/messages/queries/players/PlxGetShowcaseAvatarSvc.h"
#include "protocol/messages/queries/players/PlxGetShowcaseAvatarsSvc.h"
#include "protocol/model/pets/PlxAvatarShowcase.h"

namespace pelluna {
namespace {

constexpr int16_t kWinnerRarity = 4;
constexpr int16_t kShowcaseSize = 16;

List<Ref<PlxPlayerAvatar>> PetsOf(const ShowcaseServices::Entries& entries) {
  List<Ref<PlxPlayerAvatar>> pets;
  for (const auto& entry : entries) pets.AddRange({entry->baby, entry->primaryParent, entry->secondaryParent});
  return pets.Where([](const auto& pet) { return pet != nullptr; });
}

}  // namespace

Promise<ShowcaseServices::Entries> ShowcaseServices::GetShowcaseAvatars(int16_t rarity) {
  Entries& cached = rarity < kWinnerRarity ? latest : winners;
  if (!cached.IsEmpty()) co_return cached;
  const Entries entries = (co_await Call<PlxGetShowcaseAvatarsSvc>(rarity, kShowcaseSize))->showcase;
  co_await Templates()->Resolve(PetsOf(entries));
  cached = entries.Clone();
  co_return entries;
}

Promise<Ref<PlxAvatarShowcase>> ShowcaseServices::GetPlayerAvatarShowcase(PlxOID playerAvatarId) {
  const auto showcase = (co_await Call<PlxGetShowcaseAvatarSvc>(playerAvatarId))->showcase;
  if (!showcase) throw Rejected("The pet is not on show");
  co_await Templates()->Resolve(PetsOf({showcase}));
  co_return showcase;
}

}  // namespace pelluna
