#pragma once

#include <optional>
#include <string>

#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxQuestItem;

/// A quest or mission template.
class PlxQuest : public PlxRuleContainer {
 public:
  bool singleSession = false;
  bool retainHistory = false;
  float epoints = 0;
  int ordinal = 0;
  String questType;
  int minPlayers = 0;
  int maxPlayers = 0;
  std::optional<int> difficultyLevel;
  List<Ref<PlxQuestItem>> questItems;
  List<PlxOID> contextPath;
  PlxOID parentId;
  List<PlxOID> childrenIds;

  void Copy(const Ref<PlxZqObject>& source) override;
  /// The path of its rule property, joined with dots.
  std::string ToString() const override;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
