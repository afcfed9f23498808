#pragma once

#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

struct DeepLink;

/// Follows links that name an event, such as pelluna://open?id=fair, once the player is home. It lasts the whole run.
class DeepLinking : public BaseController {
 public:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Instance_LinkActivated(const DeepLink& link);
  Routine ExecuteAfterAuthentication(String eventTag);
  Promise<> LeadToEvent(String eventTag);
};

}  // namespace pelluna
