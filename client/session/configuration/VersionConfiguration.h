#pragma once

#include "client/session/configuration/Server.h"

namespace pelluna {

/// The servers for one version of the client.
struct RevisionWrapper : Counted {
  String revision;  ///< "2.5.1-beta", "2.5.1", "2.5", "2" or "default".
  List<Ref<Server>> servers;
  String maintenance;

  bool IsUnderMaintenance() const { return maintenance.Length() >= 2; }

  void Fields(JsonFields& json) { json("revision", revision)("Servers", servers)("maintenance", maintenance); }
};

/// The contents of ServerConfig.json.
struct VersionConfiguration : Counted {
  List<Ref<RevisionWrapper>> revisions;

  /// The entry that fits a build's label best, else the default one. The result always has a server: without one in the
  /// file, it gets the built-in endpoint.
  Ref<RevisionWrapper> Match(const String& label) const;

  void Fields(JsonFields& json) { json("revisions", revisions); }
};

}  // namespace pelluna
