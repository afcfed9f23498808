#pragma once

#include "core/object/Ref.h"

namespace pelluna {

class PlxPlayerQuestObject;

/// A component that shows one quest item.
class IQuestData {
 public:
  virtual ~IQuestData() = default;

  virtual void SetData(const Ref<PlxPlayerQuestObject>& data) = 0;
  virtual Ref<PlxPlayerQuestObject> GetData() const = 0;
};

}  // namespace pelluna
