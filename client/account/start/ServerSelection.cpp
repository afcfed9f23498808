/*
 * Fills a dropdown with a revision's servers and keeps the chosen index in the stored settings.
 * SetRevision must run first; until then the list is empty and GetCurrentServer falls back to a
 * default Server.
 */
#include "client/account/start/ServerSelection.h"

#include "engine/platform/StoredSettings.h"
#include "engine/ui/controls/DropDown.h"

namespace pelluna {
namespace {

constexpr const char* kIndexKey = "serverSelectionIndex";

}  // namespace

PELLUNA_COMPONENT(ServerSelection);

void ServerSelection::Describe(Type<ServerSelection>& type) {
  using Self = ServerSelection;
  type.Field("dropdown", &Self::dropdown).Operation("SetServerSelection", &Self::SetServerSelection);
}

void ServerSelection::SetRevision(const Ref<RevisionWrapper>& revision) {
  availableServers = revision->servers;
  dropdown->Object()->SetActive(availableServers.Count() > 1);
  dropdown->SetOptions(availableServers.Select([](const auto& server) { return server->name; }).ToVector());
  // Set after the options, since the stored index points into them.
  dropdown->SetValue(StoredSettings::GetInt(kIndexKey));
}

Ref<Server> ServerSelection::GetCurrentServer() const {
  // With two servers, 0 and 1 pick from the list and any other value gives the default.
  return availableServers.HasIndex(dropdown->Value()) ? availableServers[dropdown->Value()] : New<Server>();
}

void ServerSelection::SetServerSelection() { StoredSettings::SetInt(kIndexKey, dropdown->Value()); }

}  // namespace pelluna
