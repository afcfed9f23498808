#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/items/PlxPlayerInventoryObject.h"

namespace pelluna {

class PlxItem;
class PlxObjectPosition;

/// An object placed in the world, or held, for a player's quest.
class PlxPlayerQuestObject : public PlxPlayerInventoryObject {
 public:
  PlxOID objectId;
  Ref<PlxObjectPosition> objectPosition;
  std::optional<DateTime> createDate;
  std::optional<DateTime> collectedDate;
  PlxOID playerId;
  PlxOID questId;
  PlxOID playerQuestId;
  int quantity = 0;
  int ordinal = 0;
  PlxOID sourceId;

  // Not on the wire.
  Ref<PlxItem> item;  ///< The template of objectId. Copy leaves it alone.

  PlxPlayerQuestObject() = default;
  explicit PlxPlayerQuestObject(const Ref<PlxPlayerQuestObject>& source) { PlxPlayerQuestObject::Copy(source); }

  void Copy(const Ref<PlxZqObject>& source) override;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
