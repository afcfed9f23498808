#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAssetContainer;
class PlxPlayerAvatar;
class PlxPlayerItem;
class PlxPlayerMaze;
class PlxPlayerQuestObject;

/// One award of a quest, an event or a dispenser.
class PlxQuestAwardElement : public PlxTransportObject {
 public:
  PlxOID oid;     ///< The awarded object or template.
  int delta = 0;  ///< The change in quantity.
  int objectType = 0;
  PlxOID sendingObjectID;
  Ref<PlxAssetContainer> asset;
  String source;
  Ref<PlxPlayerAvatar> playerAvatar;
  Ref<PlxPlayerItem> playerItem;
  Ref<PlxPlayerMaze> playerMaze;
  Ref<PlxPlayerQuestObject> playerQuestObject;
  List<String> ruleAttributes;

  // Not on the wire.
  PlxOID instanceId;  ///< The quest or rule instance, on awards that the client builds from rules.

  std::string ToString() const override;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
