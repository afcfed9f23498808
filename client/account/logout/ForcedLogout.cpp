/*
 * Puts a listener on the session's object during the Welcome stage and, when the service reports a
 * forced logout, shows a notice and starts the logout after a short delay.
 */
#include "client/account/logout/ForcedLogout.h"

#include "client/services/social/SystemMessageServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionStage.h"
#include "client/shell/loaders/LogoutLoader.h"
#include "client/shell/widgets/IPopInQueue.h"
#include "engine/scene/ComponentSearch.h"

namespace pelluna {

// Login also takes the presence of this component as the sign that the Welcome stage has already
// run, so it must keep being added in that stage.
const SessionStep kSessionStep(SessionStage::Welcome, 60, "ForcedLogout",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.Object()->AddComponent<ForcedLogout>();
                               });

namespace {

constexpr float kNoticeSeconds = 2;
constexpr const char* kPopIn = "UI/Controls/PopIns/PlayMsg";
constexpr int kPopInSeconds = 10;

}  // namespace

PELLUNA_COMPONENT(ForcedLogout);

void ForcedLogout::OnCreate() {
  service = GetSessionContext()->GetService<SystemMessageServices>();
  service->OnForcedLogout.Add(this, &ForcedLogout::Service_OnForcedLogout);
}

void ForcedLogout::OnDestroy() {
  // The service can outlive this component, so the handler must be removed; if the service went
  // first, there is nothing to remove.
  if (service) service->OnForcedLogout.RemoveAll(this);
}

void ForcedLogout::Service_OnForcedLogout(CallbackDelegate<bool> acknowledge) {
  if (const auto popIns = FindInScene<IPopInQueue>())
    popIns->PlayMessage("You logged in on another device. You will now be logged out from this session.", kPopIn,
                        kPopInSeconds);
  // The delay leaves the notice on screen before the logout begins. The object is tested again
  // because it may be gone by then.
  Delay(kNoticeSeconds).Done(this, [this] {
    if (Object()) Object()->AddComponent<LogoutLoader>()->skipServerCalls = true;
  });
  // Sent right away, without waiting for the delayed logout; the callback may be empty.
  if (acknowledge) acknowledge(true);
}

}  // namespace pelluna
