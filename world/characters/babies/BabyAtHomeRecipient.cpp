#include "world/characters/babies/BabyAtHomeRecipient.h"

#include "client/shell/nodes/SingletonRegistry.h"
#include "core/diagnostics/Failure.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/homes/editing/MapMode.h"

namespace pelluna {

PELLUNA_COMPONENT(BabyAtHomeRecipient);

void BabyAtHomeRecipient::Describe(Type<BabyAtHomeRecipient>& type) {
  using Self = BabyAtHomeRecipient;
  type.Operation("SelectSpecificAvatar", &Self::SelectSpecificAvatar).Operation("OnClick", &Self::OnClick);
  type.Operation("OnJump", &Self::OnJump);
}

void BabyAtHomeRecipient::Announce(const List<Ref<PlxPlayerAvatar>>&) { ReportMissing(); }

void BabyAtHomeRecipient::OnClick() {
  if (const auto map = SingletonRegistry::Lookup<MapMode>())
    map->SetState("ChooseBabyRoom", Weak<BabyAtHomeRecipient>(this));
}

void BabyAtHomeRecipient::ReportMissing() { NotBuiltYet("babies waiting for a room"); }

}  // namespace pelluna
