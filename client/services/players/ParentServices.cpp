#include "client/services/players/ParentServices.h"

#include "protocol/messages/commands/parents/PlxUpdateParentAccountSvc.h"
#include "protocol/model/players/PlxEncryptedString.h"

namespace pelluna {

Promise<bool> ParentServices::UpdatePlayerAccountDetails(String password, String firstName, String lastName,
                                                         String email, String phoneNumber) {
  constexpr auto encrypted = &PlxEncryptedString::Create;
  co_await Call<PlxUpdateParentAccountSvc>(encrypted(password), encrypted(firstName), encrypted(lastName),
                                           encrypted(email), encrypted(phoneNumber));
  co_return true;
}

}  // namespace pelluna
