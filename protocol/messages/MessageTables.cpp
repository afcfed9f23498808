/*
 * Finds the row that tells how to build the message for a service class and a type number. The
 * service class picks the table or tables, then a linear search compares type numbers. The two
 * kinds of miss differ: an unknown type gives null, which callers must test, while a service class
 * without such messages throws.
 */
#include "protocol/messages/MessageTables.h"

#include "protocol/codec/PlxCommsException.h"

namespace pelluna {
namespace {

// Works for both row kinds, since each has a type member. The first match wins, so a second row
// with the same type would never be reached. The result points at the row in the table, not at a
// copy.
template <class Row>
const Row* Find(std::span<const Row> rows, int type) {
  for (const Row& row : rows) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

}  // namespace

const CallClass* MessageTables::FindCall(ServiceClass serviceClass, int type) {
  if (serviceClass == ServiceClass::SyncServer) return Find(SyncCalls(), type);
  if (serviceClass != ServiceClass::UserServer) throw CommsError("Invalid svc class");
  // User server calls are split over two tables that share one range of type numbers. Commands are
  // searched first, so if a type stood in both, the command would be used.
  const CallClass* command = Find(Commands(), type);
  return command ? command : Find(Queries(), type);
}

const NotifyClass* MessageTables::FindNotify(ServiceClass serviceClass, int type) {
  if (serviceClass == ServiceClass::SyncServer) return Find(SyncNotifications(), type);
  // Only the sync server and the client receive notifications. UserServer is therefore valid for
  // FindCall but throws here, just as Client is valid here but throws in FindCall.
  if (serviceClass != ServiceClass::Client) throw CommsError("Invalid svc class");
  return Find(Pushes(), type);
}

}  // namespace pelluna
