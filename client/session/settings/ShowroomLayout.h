/*
 * Reads a list of furnishings, where an entry pairs a slot with an item and its placement.
 */
#pragma once

#include "client/session/settings/SettingsBase.h"
#include "core/data/JsonVectors.h"

namespace pelluna {

using JSONVector3 = Vector3;

struct ShowroomItem : Counted {
  String slot;
  String item;
  Vector3 offset;
  Vector3 rotation;
  // No default is spelled out, so an entry without this key gets what a default-constructed
  // Vector3 holds.
  Vector3 scale;

  void Fields(JsonFields& json) {
    json("slot", slot)("item", item)("offset", offset);
    json("rotation", rotation)("scale", scale);
  }
};

/// How a store's showroom is furnished.
struct ShowroomLayout : SettingsBase {
  List<Ref<ShowroomItem>> items;

  void Fields(JsonFields& json) override { json("items", items); }
};

}  // namespace pelluna
