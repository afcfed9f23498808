#pragma once

#include "client/session/configuration/VersionConfiguration.h"
#include "engine/scene/Component.h"

namespace pelluna {

class DropDown;

/// Lets the player choose among the revision's servers, when there is more than one.
class ServerSelection : public Component {
 public:
  static void Describe(Type<ServerSelection>& type);

  void SetRevision(const Ref<RevisionWrapper>& revision);
  /// The built-in endpoint while there are no servers.
  Ref<Server> GetCurrentServer() const;
  /// Remembers the choice for the next start.
  void SetServerSelection();

 private:
  Weak<DropDown> dropdown;
  List<Ref<Server>> availableServers;
};

}  // namespace pelluna
