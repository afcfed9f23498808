/*
 * Holds two separate daycare displays. The window sets its price label once it knows whether a pet
 * has been at daycare; the sign shows the time left, refreshes it each minute and reports its own
 * end through a callback.
 */
#include "world/pets/babies/DaycareWindow.h"

#include "client/session/PibbTime.h"
#include "client/session/SessionManager.h"
#include "core/time/Clock.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"

namespace pelluna {

PELLUNA_COMPONENT(DaycareWindow);
PELLUNA_COMPONENT(DaycareSign);

void DaycareWindow::Describe(Type<DaycareWindow>& type) { type.Field("cost", &DaycareWindow::cost); }

void DaycareWindow::Start() {
  daycarehasBeenUsed = false;
  LookAtPets();
}

Promise<> DaycareWindow::LookAtPets() {
  const auto player = GetSession()->Player();
  const auto pets = co_await player->GetPlayerAvatars();
  const DateTime now = PibbTime::Time();
  daycarehasBeenUsed = pets.Any([&](const auto& pet) { return pet->HasBeenInDaycare(now, player->isQA); });
  // The label is written only after a stay; otherwise it keeps the text it already has.
  if (daycarehasBeenUsed && cost) cost->SetText(RootConst::daycareCost);
}

void DaycareSign::Describe(Type<DaycareSign>& type) { type.Field("textMesh", &DaycareSign::textMesh); }

void DaycareSign::Initialize(const Ref<PlxPlayerAvatar>& pet, const CallbackDelegate<Weak<SceneObject>>& onClosed) {
  playerAvatar = pet;
  callback = onClosed;
  UpdateMessage();
}

// Hours are the total and do not wrap at a day: 25 hours give "25 : 00". Seconds are dropped, so
// 90 seconds give "00 : 01", and a time already past gives the sentence.
String DaycareSign::Text(TimeSpan left) {
  if (left.TotalSeconds() < 59) return "Coming back from daycare";
  return fmt::format("{:02} : {:02}", static_cast<int>(left.TotalHours()), left.Minutes());
}

void DaycareSign::UpdateMessage() {
  if (!playerAvatar || !textMesh) return;
  const DateTime end = playerAvatar->daycareEndDate.value_or(Clock::Now());
  textMesh->SetText(Text(end - PibbTime::Time()));
}

void DaycareSign::Start() { StartRoutine(Refresh()); }

Routine DaycareSign::Refresh() {
  while (true) {
    // The wait comes first because Initialize has already written the text.
    co_await Seconds(60);
    UpdateMessage();
  }
}

void DaycareSign::OnDestroy() {
  StopAllRoutines();
  if (callback) callback(Object());
}

}  // namespace pelluna
