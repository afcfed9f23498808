#pragma once

namespace pelluna {

/// Something that shows whether it is locked.
class ILockedObject {
 public:
  virtual ~ILockedObject() = default;
  virtual void SetLockedStatus(bool active) = 0;
};

}  // namespace pelluna
