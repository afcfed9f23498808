/*
 * Maps the keys that item records share onto plain members, through a virtual Fields that a
 * derived record extends by calling the base version before adding its own keys.
 */
#pragma once

#include "client/session/settings/SettingsBase.h"

namespace pelluna {

/// An item's texts, and its layout if it is a container.
struct ItemDescriptor : SettingsBase {
  String ItemName;
  String ItemDescription;
  String ItemFunctional;
  String ItemOrigin;
  String TapText;
  String ClickText;
  bool ItemNameIsPlural = false;
  int containerRows = 4;
  int containerColumns = 4;
  int containerType = 0;
  // The two sizes and the units default separately: a record that gives just units "m" still has
  // 100.1 and 200.1 as its numbers.
  float minSize = 100.1f;
  float maxSize = 200.1f;
  String units = "cm";

  void Fields(JsonFields& json) override {
    json("ItemName", ItemName)("ItemDescription", ItemDescription)("ItemFunctional", ItemFunctional);
    json("ItemOrigin", ItemOrigin)("TapText", TapText)("ClickText", ClickText);
    json("ItemNameIsPlural", ItemNameIsPlural)("containerRows", containerRows)("containerColumns", containerColumns);
    json("containerType", containerType)("minSize", minSize)("maxSize", maxSize);
    json("units", units);
  }
};

struct SeasonProgressItemDescriptor : ItemDescriptor {
  bool SeasonExclusive = false;

  void Fields(JsonFields& json) override {
    // Without this call a season record would read SeasonExclusive alone and lose its inherited
    // texts.
    ItemDescriptor::Fields(json);
    json("SeasonExclusive", SeasonExclusive);
  }
};

}  // namespace pelluna
