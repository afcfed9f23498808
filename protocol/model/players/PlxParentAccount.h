#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/object/CallbackDelegate.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/players/PlxPlayerAccount.h"

namespace pelluna {

struct AddContext;
template <class T>
class ICollectionManager;

/// A parent's account, with the accounts of their children.
class PlxParentAccount : public PlxZqObject {
 public:
  using Accounts = ICollectionManager<PlxPlayerAccount>;
  // The account collection's own listener types, named here so that includers need not see the collection.
  using AddListener = CallbackDelegate<Ref<PlxPlayerAccount>, AddContext>;
  using RemoveListener = CallbackDelegate<Ref<PlxPlayerAccount>>;

  static constexpr const char* STATUS_CREATED = "Created";
  static constexpr const char* STATUS_PENDING_VERIFICATION = "Pending Verification";
  static constexpr const char* STATUS_VERIFIED = "Verified";

  String name;
  std::optional<DateTime> createDate;
  String firstName;
  String lastName;
  String emailAddress;
  String country;
  String phoneNumber;
  String status;

  PlxOID GetParentId() const { return oid; }
  /// Loads the children's accounts on first use.
  Promise<List<Ref<PlxPlayerAccount>>> GetPlayerAccounts();
  /// Yields none for an unknown id.
  Promise<Ref<PlxPlayerAccount>> GetPlayerAccountById(PlxOID id);

  // These throw until the accounts have been asked for. No password is kept.
  Promise<bool> AddPlayerAccount(String username, String password);
  /// The flag is sent as "allow open chat", despite its name.
  Promise<Ref<PlxPlayerAccount>> UpdatePlayerAccount(Ref<PlxPlayerAccount> playerAccount, String password,
                                                     bool chatBlockedParent, String nickname);
  /// Takes a transient account: the child's playerID, their name, and their password in kraUserId.
  Promise<bool> DeletePlayerAccount(Ref<PlxPlayerAccount> playerAccount);
  void SubscribeToAdds(const AddListener& listener);
  void UnSubscribeToAdds(const AddListener& listener);
  void SubscribeToRemoves(const RemoveListener& listener);
  void UnSubscribeToRemoves(const RemoveListener& listener);

  void Fields(Wire& wire) override;

 private:
  Ref<Accounts> playerAccounts;
};

}  // namespace pelluna
