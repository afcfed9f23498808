/*
 * Decides when to ask the player for a review and remembers the answer. The state is in
 * StoredSettings, not in the component, so IsDue can judge it without a dialog. Each wait is a
 * start time and a flag that picks its length, and the two buttons' operations either end the
 * asking or start a longer wait.
 */
#include "client/shell/outside/RatingController.h"

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/text/Parse.h"
#include "core/time/Clock.h"
#include "engine/platform/Browser.h"
#include "engine/platform/StoredSettings.h"

namespace pelluna {
namespace {

constexpr const char* kHasRated = "HasRated";
constexpr const char* kRateLater = "RateLater";
constexpr const char* kWaitingSince = "LastRateLaterDate";
constexpr int kFirstWaitDays = 5;
constexpr int kLaterWaitDays = 21;

void BeginWaiting(bool postponed) {
  StoredSettings::SetInt(kRateLater, postponed ? 1 : 0);
  StoredSettings::SetString(kWaitingSince, std::to_string(Clock::Now().Ticks()));
}

}  // namespace

PELLUNA_COMPONENT(RatingController);

void RatingController::Describe(Type<RatingController>& type) {
  using Self = RatingController;
  type.Operation("OnRateUsClicked", &Self::OnRateUsClicked).Operation("OnLaterClicked", &Self::OnLaterClicked);
}

bool RatingController::IsDue() {
  // Holds on the first call alone, which stores the flag and starts the 5-day wait, so that call
  // itself answers false.
  if (!StoredSettings::HasKey(kHasRated)) {
    StoredSettings::SetInt(kHasRated, 0);
    BeginWaiting(false);
  }
  if (StoredSettings::GetInt(kHasRated) != 0) return false;
  const int rateLater = StoredSettings::GetInt(kRateLater);
  if (rateLater != 0 && rateLater != 1) return false;
  const int days = rateLater == 0 ? kFirstWaitDays : kLaterWaitDays;
  // A start time that is missing or unreadable counts as 0, which makes the dialog due. Postponed
  // on day 10, it is due from day 31.
  return Parse::TryInt64(StoredSettings::GetString(kWaitingSince)).value_or(0) <= Clock::Now().AddDays(-days).Ticks();
}

void RatingController::ShowRating() {
  // Stored before the browser is asked, so IsDue stays false whatever comes of the request.
  StoredSettings::SetInt(kHasRated, 1);
  Browser::RequestReview();
  GetComponent<OkCancelUIScript>()->OnCancel();
}

void RatingController::OnLaterClicked() { BeginWaiting(true); }

}  // namespace pelluna
