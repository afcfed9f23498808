#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/players/PlxPlayerAccount.h"

namespace pelluna {

/// The accounts of one parent's children. The parent's record makes and keeps it, and hands it transient accounts that
/// carry a password in `kraUserId`. Those are never kept, and the password leaves only encrypted.
class PlayerAccountServices : public ServiceCollectionManager<PlxPlayerAccount> {
 public:
  Promise<bool> TryAddDataObject(Ref<PlxPlayerAccount> account, int64_t = 0) override;
  /// The account's `chatBlockedParent` is sent as "allow open chat".
  Promise<Ref<PlxPlayerAccount>> TryUpdateDataObject(Ref<PlxPlayerAccount> account,
                                                     Weak<SceneObject> = nullptr) override;
  Promise<bool> TryRemoveDataObject(Ref<PlxPlayerAccount> account) override;

 private:
  Promise<> Initialize() override;
};

}  // namespace pelluna
