/*
 * Serves a parent's child accounts from one collection, which GetPlayerAccounts creates on its
 * first call and keeps for later ones. Lookup by id goes through that load, while adds, updates,
 * removals and listener calls go straight to the collection and so depend on an earlier
 * GetPlayerAccounts. Adds and updates are sent as temporary PlxPlayerAccount objects built from
 * the arguments.
 */
#include "protocol/model/players/PlxParentAccount.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/collections/RecordServices.h"

namespace pelluna {

void PlxParentAccount::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(name, createDate, firstName, lastName, emailAddress, country, phoneNumber, status);
}

Promise<List<Ref<PlxPlayerAccount>>> PlxParentAccount::GetPlayerAccounts() {
  if (!playerAccounts) {
    playerAccounts = RecordServices::Get().NewPlayerAccounts();
    // The collection takes oid as it is now, so this account needs its final oid before the first
    // call; later calls do not set it again.
    playerAccounts->SetCollectionId(oid);
  }
  return playerAccounts->WhenLoaded();
}

Promise<Ref<PlxPlayerAccount>> PlxParentAccount::GetPlayerAccountById(PlxOID id) {
  // The awaited list is dropped: the wait is there so that the collection exists and has loaded
  // before the lookup.
  co_await GetPlayerAccounts();
  co_return playerAccounts->GetDataObject(id);
}

Promise<bool> PlxParentAccount::AddPlayerAccount(String username, String password) {
  const auto transient = New<PlxPlayerAccount>();
  transient->name = username;
  transient->kraUserId = password;
  return playerAccounts->TryAddDataObject(transient);
}

Promise<Ref<PlxPlayerAccount>> PlxParentAccount::UpdatePlayerAccount(Ref<PlxPlayerAccount> playerAccount,
                                                                     String password, bool chatBlockedParent,
                                                                     String nickname) {
  // Only these five fields are filled and the rest keep their defaults. The caller's account is
  // read for its ids and is not changed here.
  const auto transient = New<PlxPlayerAccount>();
  transient->oid = playerAccount->oid;
  transient->playerID = playerAccount->playerID;
  transient->kraUserId = password;
  transient->nickname = nickname;
  transient->chatBlockedParent = chatBlockedParent;
  return playerAccounts->TryUpdateDataObject(transient);
}

Promise<bool> PlxParentAccount::DeletePlayerAccount(Ref<PlxPlayerAccount> playerAccount) {
  return playerAccounts->TryRemoveDataObject(playerAccount);
}

void PlxParentAccount::SubscribeToAdds(const AddListener& listener) { playerAccounts->SubscribeToAdds(listener); }

void PlxParentAccount::UnSubscribeToAdds(const AddListener& listener) { playerAccounts->UnSubscribeToAdds(listener); }

void PlxParentAccount::SubscribeToRemoves(const RemoveListener& listener) {
  playerAccounts->SubscribeToRemoves(listener);
}

void PlxParentAccount::UnSubscribeToRemoves(const RemoveListener& listener) {
  playerAccounts->UnSubscribeToRemoves(listener);
}

}  // namespace pelluna
