#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The list of the quests that appear on their own schedule.
class TimedEventListController : public BaseController {
 public:
  virtual PlxOID ParentId() const { return nullptr; }
  virtual PlxOID ParentInstanceId() const { return nullptr; }
  virtual bool AllowBlitzEvents() const { return true; }

  virtual void Register() {}
  virtual void Unregister() {}

  void Start() override;

 protected:
  /// With whether the list has made any element.
  virtual void FinalizeInitialization(bool success) {}
};

}  // namespace pelluna
