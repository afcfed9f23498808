#include "world/characters/babies/BabyAtHomeRecipient.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

void BabyAtHomeRecipient::Announce(const List<Ref<PlxPlayerAvatar>>&) { ReportMissing(); }

void BabyAtHomeRecipient::ReportMissing() { NotBuiltYet("babies waiting for a room"); }

}  // namespace pelluna
