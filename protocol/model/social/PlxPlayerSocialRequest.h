#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A request to a friend about an object in a container.
class PlxPlayerSocialRequest : public PlxZqObject {
 public:
  std::optional<DateTime> createDate;
  PlxOID playerID;
  PlxOID friendID;
  PlxOID objectID;
  PlxOID containerInstanceID;
  PlxOID containerTypeID;
  int status = 0;
  std::optional<DateTime> acceptedDate;
  std::optional<DateTime> processedDate;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
