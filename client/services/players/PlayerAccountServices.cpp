#include "client/services/players/PlayerAccountServices.h"

#include "protocol/messages/commands/parents/PlxAddParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxDeleteParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxUpdateParentChildAccountSvc.h"
#include "protocol/messages/queries/players/PlxGetParentChildAccountsSvc.h"
#include "protocol/model/players/PlxEncryptedString.h"

namespace pelluna {
namespace {

constexpr auto Encrypted = &PlxEncryptedString::Create;

}  // namespace

Promise<> PlayerAccountServices::Initialize() {
  SetCollection((co_await Call<PlxGetParentChildAccountsSvc>(collectionId))->playerAccounts);
}

Promise<bool> PlayerAccountServices::TryAddDataObject(Ref<PlxPlayerAccount> account, int64_t) {
  const auto answer =
      co_await Call<PlxAddParentChildAccountSvc>(Encrypted(account->name), Encrypted(account->kraUserId));
  if (answer->playerAccount) AddDataObject(answer->playerAccount);
  co_return answer->playerAccount != nullptr;
}

Promise<Ref<PlxPlayerAccount>> PlayerAccountServices::TryUpdateDataObject(Ref<PlxPlayerAccount> account,
                                                                          Weak<SceneObject>) {
  const auto answer = co_await Call<PlxUpdateParentChildAccountSvc>(
      account->playerID, Encrypted(account->kraUserId), Encrypted(account->nickname), account->chatBlockedParent);
  if (!answer->playerAccount) throw Rejected("The server did not change the account");
  UpdateDataObject(answer->playerAccount);
  co_return answer->playerAccount;
}

Promise<bool> PlayerAccountServices::TryRemoveDataObject(Ref<PlxPlayerAccount> account) {
  const auto answer = co_await Call<PlxDeleteParentChildAccountSvc>(account->playerID, Encrypted(account->name),
                                                                    Encrypted(account->kraUserId));
  RemoveDataObject(answer->playerAccount);
  co_return answer->playerAccount != nullptr;
}

}  // namespace pelluna
