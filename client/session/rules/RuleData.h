#pragma once

#include "core/collections/List.h"
#include "core/object/Ref.h"
#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

enum class RuleDataSourceType { REGISTERED_OBJECTS, COMMITTED_OBJECTS };

/// One object that a rule has registered or committed.
struct RuleData : Counted {
  PlxOID id;
  PlxOID parentId;
  String hierarchy;
  String parentHierarchy;
  PlxOID templateId;
  int x = 0;
  int y = 0;
  int z = 0;
  int count = 0;
  List<String> attributes;
  List<PlxOID> groupPlayers;
  int rank = 0;
};

}  // namespace pelluna
