/*
 * Keeps one process-wide pointer to the services, which Install must set before Get is used.
 */
#include "protocol/model/collections/RecordServices.h"

#include "core/diagnostics/Error.h"

namespace pelluna {
namespace {

RecordServices* installed = nullptr;

}  // namespace

RecordServices& RecordServices::Get() {
  if (!installed) throw InvalidOperationError("This operation of a record needs the client's services");
  return *installed;
}

// Only the address is kept, so the services must outlive their use.
void RecordServices::Install(RecordServices& services) { installed = &services; }

}  // namespace pelluna
