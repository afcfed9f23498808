/*
 * A category that rules can lock; PlxItem's category tests search its name for parts such as
 * "Crib", so a new name can change their answers.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

/// A category of item templates.
class PlxItemCategory : public PlxRuleContainer {
 public:
  std::optional<DateTime> createDate;
  bool isOutdoor = false;
  bool isWalkover = false;
  PlxOID parentId;
  String name;
  bool showInDock = false;
  int ordinal = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
