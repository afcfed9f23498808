#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/stores/PlxStore.h"
#include "protocol/model/WirePairs.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// A store, and how many purchases it allows each player; -1 for no limit.
struct StoreType : PlxStore {
  int64_t purchaseLimit = -1;
  /// Its buy-back offers carry the current pet's negotiating bonus as their price factor, and pay by it.
  bool negotiates = false;
};

extern const Section<StoreType> kStores;

/// How many purchases a player has made in each store.
struct StorePurchases : PlxTransportObject {
  static constexpr const char* kName = "storePurchases";
  List<Ref<PlxOIDLongPair>> counts = List<Ref<PlxOIDLongPair>>::Create();

  int64_t In(PlxOID store) const;
  void Count(PlxOID store, int64_t units);

  void Fields(Wire& wire) override { wire(counts); }
};

}  // namespace pelluna::sandbox
