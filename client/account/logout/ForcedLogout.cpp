#include "client/account/logout/ForcedLogout.h"

#include "client/services/social/SystemMessageServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionStage.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/LogoutLoader.h"
#include "core/diagnostics/Failure.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Welcome, 60, "ForcedLogout",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.Object()->AddComponent<ForcedLogout>();
                               });

namespace {

constexpr float kNoticeSeconds = 2;

}  // namespace

PELLUNA_COMPONENT(ForcedLogout);

void ForcedLogout::OnCreate() {
  service = GetSessionContext()->GetService<SystemMessageServices>();
  service->OnForcedLogout.Add(this, &ForcedLogout::Service_OnForcedLogout);
}

void ForcedLogout::OnDestroy() {
  if (service) service->OnForcedLogout.RemoveAll(this);
}

void ForcedLogout::Service_OnForcedLogout(CallbackDelegate<bool> acknowledge) {
  // Until there are pop-ins, a system message says why; it outlasts the logout.
  NotBuiltYet("pop-in messages");
  SystemMessageManager::Tell("Logged Out",
                             "You logged in on another device. You will now be logged out from this session.");
  Delay(kNoticeSeconds).Done(this, [this] {
    if (Object()) Object()->AddComponent<LogoutLoader>()->skipServerCalls = true;
  });
  if (acknowledge) acknowledge(true);
}

}  // namespace pelluna
