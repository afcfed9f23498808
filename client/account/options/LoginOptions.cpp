/*
 * Adds account recovery, clearing the download cache and resetting the game to the common options.
 * The two destructive actions only ask a question; the work is done in OnYesClear and OnYesReset,
 * and only after a yes.
 */
#include "client/account/options/LoginOptions.h"

#include "client/account/login/Login.h"
#include "client/account/login/RememberedLogin.h"
#include "client/account/start/ServerSelection.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/controls/InputField.h"

namespace pelluna {

PELLUNA_COMPONENT(LoginOptions);

void LoginOptions::Describe(Type<LoginOptions>& type) {
  using Self = LoginOptions;
  type.Field("recoveryKey", &Self::recoveryKey).Field("resetCacheButton", &Self::resetCacheButton);
  type.Field("resetGameButton", &Self::resetGameButton);
  type.Operation("UseRecoveryKey", &Self::UseRecoveryKey).Operation("ClearCache", &Self::ClearCache);
  type.Operation("ClearCredentials", &Self::ClearCredentials);
}

void LoginOptions::Start() {
  resetGameButton->SetActive(false);
  resetCacheButton->SetActive(false);
}

void LoginOptions::UseRecoveryKey() { FindInScene<Login>()->GetRecoveryName(recoveryKey->Text()); }

void LoginOptions::ClearCache() {
  SystemMessageManager::Ask("Clear Cache?", "You will have to redownload parts of the game. Are you sure?",
                            {this, &LoginOptions::OnYesClear});
}

void LoginOptions::OnYesClear(bool yes) {
  if (yes) DownloadManager::ClearCache();
}

void LoginOptions::ClearCredentials() {
  SystemMessageManager::Ask("Reset Game?", "You will lose all the progress in the game. Are you sure?",
                            {this, &LoginOptions::OnYesReset});
}

void LoginOptions::OnYesReset(bool yes) {
  if (!yes) return;
  // This also removes what the other options keep here, such as volumes, graphics quality and room
  // count, which then show their defaults when next loaded.
  StoredSettings::DeleteAll();
  RememberedLogin::Forget();
  const auto login = FindInScene<Login>();
  login->RefreshLoginLook();
  // Must follow DeleteAll, which has just removed the stored server index. This writes the
  // dropdown's present value back: with the second server chosen, 1 is stored again and the choice
  // outlives the reset. Inactive::Include finds the selection even while its object is hidden.
  login->FindInChildren<ServerSelection>(Inactive::Include)->SetServerSelection();
}

}  // namespace pelluna
