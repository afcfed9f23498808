#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class PlxClientNotify;

/// The owner of sessions, to which their pushes are handed.
class ISessionManager {
 public:
  virtual ~ISessionManager() = default;
  virtual void QueueNotify(const Ref<PlxClientNotify>& notify) = 0;
};

}  // namespace pelluna
