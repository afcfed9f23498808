#include "client/services/pets/ShowcaseServices.h"

#include "client/session/TemplateCacheService.h"
#include "protocol/messages/queries/players/PlxGetShowcaseAvatarSvc.h"

namespace pelluna {

Promise<Ref<PlxAvatarShowcase>> ShowcaseServices::GetPlayerAvatarShowcase(PlxOID playerAvatarId) {
  const auto showcase = (co_await Call<PlxGetShowcaseAvatarSvc>(playerAvatarId))->showcase;
  if (!showcase) throw Rejected("The pet is not on show");
  const List<Ref<PlxPlayerAvatar>> family = {showcase->baby, showcase->primaryParent, showcase->secondaryParent};
  co_await Templates()->Resolve(family.Where([](const auto& pet) { return pet != nullptr; }));
  co_return showcase;
}

}  // namespace pelluna
