#pragma once

#include "world/homes/clicks/InteractiveObject.h"

namespace pelluna {

/// Reports the pet's arrival to the objects above it, as "OnTargetReachedSendEvent", and lets the pet go again.
class SendEventOnTarget : public InteractiveObject {
 public:
  void Start() override;

 private:
  void SendEvent(bool reached);
};

}  // namespace pelluna
