/*
 * Binds nested JSON: the configuration holds gift boxes, and each box holds its store items. Every
 * level names its own keys in Fields, so a new member also needs an entry there.
 */
#pragma once

#include "client/session/settings/SettingsBase.h"

namespace pelluna {

struct IntroStoreItem : Counted {
  String storeItem;
  String playerItem;
  // A number, whereas `requested` and `used` are booleans. All of these have initial values,
  // because plain members would otherwise start out indeterminate.
  int placed = 0;
  int ordinal = 0;
  int quantity = 0;
  float x = 0;
  float y = 0;
  float z = 0;
  float rotX = 0;
  float rotY = 0;
  float rotZ = 0;
  bool requested = false;
  bool used = false;

  void Fields(JsonFields& json) {
    json("storeItem", storeItem)("playerItem", playerItem)("placed", placed);
    json("ordinal", ordinal)("quantity", quantity)("x", x);
    json("y", y)("z", z)("rotX", rotX);
    json("rotY", rotY)("rotZ", rotZ)("requested", requested);
    json("used", used);
  }
};

struct IntroGiftBox : Counted {
  String packageName;
  String packageID;
  List<Ref<IntroStoreItem>> storeItems;

  void Fields(JsonFields& json) { json("packageName", packageName)("packageID", packageID)("storeItems", storeItems); }
};

/// The gifts of a new player.
struct IntroConfig : SettingsBase {
  List<Ref<IntroGiftBox>> introBoxes;

  void Fields(JsonFields& json) override { json("introBoxes", introBoxes); }
};

}  // namespace pelluna
