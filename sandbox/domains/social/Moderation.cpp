/*
 * Records what moderators do to players, tells them, and decides whether they may type chat.
 * Moderate saves one notice per player, in the Moderation record, and IsSilenced later reads it
 * back. A new notice replaces the one before, so an UnSilence ends a silence by taking its place.
 */
#include "sandbox/domains/social/Moderation.h"

#include "core/time/Clock.h"

#include "protocol/messages/commands/moderation/PlxDodirAction.h"
#include "protocol/messages/queries/messages/PlxGetDodirActionsSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/players/PlxDodirDataTO.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/social/Mail.h"

namespace pelluna::sandbox {
namespace {

// The position is the code, so the order must match ModerationCode: index 2 is Silence.
constexpr const char* kActionNames[] = {"Message", "Warn",      "Silence", "UnSilence",
                                        "Suspend", "UnSuspend", "Ban",     "UnBan"};

// Suspend and Ban stop a player from sending as Silence does, so IsSilenced holds for all three.
bool MaySend(ModerationCode kind) {
  return kind != ModerationCode::Silence && kind != ModerationCode::Suspend && kind != ModerationCode::Ban;
}

const Handler<PlxGetDodirActionsSvc> kGetModerationActions([](Call&, auto&, auto& answer) {
  answer.dodirActions = List<Ref<PlxDodirAction>>::Create();
  for (int code = 0; code < static_cast<int>(std::size(kActionNames)); ++code) {
    const auto action = New<PlxDodirAction>();
    action->oid = ModerationActionId(static_cast<ModerationCode>(code));
    action->code = code;
    action->name = kActionNames[code];
    const auto kind = static_cast<ModerationCode>(code);
    action->chatSendAllowed = MaySend(kind);
    action->chatReceiveAllowed = true;
    action->loginAllowed = kind != ModerationCode::Suspend && kind != ModerationCode::Ban;
    answer.dodirActions.Add(action);
  }
});

}  // namespace

// Ids count from one and codes from zero: Silence, code 2, gets 3, and Ban, code 7, gets 8.
// IsSilenced relies on this to find the kind again.
PlxOID ModerationActionId(ModerationCode code) {
  return PlxOID(4, PlxZqObjectTypes::DODIR_ACTION, 0, static_cast<int>(code) + 1);
}

void Moderate(Sandbox& sandbox, PlxOID player, ModerationCode code, const String& message,
              std::optional<DateTime> until) {
  const auto notice = New<PlxDodirDataTO>();
  notice->dodirActionID = ModerationActionId(code);
  notice->dodirMessage = message;
  notice->dodirExpiryDate = until;
  // Saved before the push goes out, so the notice already holds when the player hears of it.
  sandbox.Saved().Of<Moderation>(player).notice = notice;
  const auto push = Notification(PlxNotificationTypes::DODIR_MESSAGE, player);
  push->Body()->objectID = notice->dodirActionID;
  push->Body()->source = message;
  push->Body()->targetTime = until;
  sandbox.Push(player, push);
}

bool IsSilenced(Sandbox& sandbox, PlxOID player) {
  const Ref<PlxDodirDataTO> notice = sandbox.Saved().Of<Moderation>(player).notice;
  // At the very moment of expiry the action is already over.
  if (!notice || !notice->dodirExpiryDate || Clock::UtcNow() >= *notice->dodirExpiryDate) return false;
  for (int code = 0; code < static_cast<int>(std::size(kActionNames)); ++code) {
    const auto kind = static_cast<ModerationCode>(code);
    // The notice keeps only the action's id, so the kind is found by trying each code in turn; an
    // id that fits none silences nobody.
    if (notice->dodirActionID == ModerationActionId(kind)) return !MaySend(kind);
  }
  return false;
}

}  // namespace pelluna::sandbox
