/*
 * Shows the build's label and number, then loads the server configuration and picks the revision
 * for that label. Depending on the revision, the login panel opens or a maintenance notice
 * appears.
 */
#include "client/account/start/ReadRevision.h"

#include "client/account/start/ServerSelection.h"
#include "client/session/configuration/ServerConfig.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(ReadRevision);

void ReadRevision::Describe(Type<ReadRevision>& type) {
  using Self = ReadRevision;
  type.Field("internalVersion", &Self::internalVersion)
      .Field("loginPanel", &Self::loginPanel)
      .Field("dropdownGO", &Self::dropdownGO);
}

void ReadRevision::Start() {
  // Label "beta" and number 12 give "beta-12".
  internalVersion->SetText(fmt::format("{}-{}", GetInternalLabel(), GetInternalVesion()));
  StartRoutine(ChooseRevision());
}

Routine ReadRevision::ChooseRevision() {
  const auto configuration = co_await ServerConfig::Load();
  const auto revision = configuration->Match(GetInternalLabel());
  // The server choice is filled before the login panel opens, so the player never meets it empty
  // there.
  dropdownGO->GetComponent<ServerSelection>()->SetRevision(revision);
  if (revision->IsUnderMaintenance()) SystemMessageManager::Tell("We're Updating!", revision->maintenance);
  loginPanel->SetActive(!revision->IsUnderMaintenance());
}

}  // namespace pelluna
