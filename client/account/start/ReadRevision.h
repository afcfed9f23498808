#pragma once

#include "client/session/configuration/BuildVersion.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;

/// Starts the login scene: shows the build's version, reads the server configuration, and then shows the login panel
/// or the notice that the servers are down for maintenance.
class ReadRevision : public BaseController {
 public:
  static void Describe(Type<ReadRevision>& type);

  static int GetInternalVesion() { return BuildVersion::Number(); }
  static String GetInternalLabel() { return BuildVersion::Label(); }

  void Start() override;

 private:
  Routine ChooseRevision();

  Weak<Label> internalVersion;
  Weak<SceneObject> loginPanel;
  Weak<SceneObject> dropdownGO;  ///< Carries the ServerSelection.
};

}  // namespace pelluna
