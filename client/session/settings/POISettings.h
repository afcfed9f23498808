/*
 * Reads one flat JSON object into the texts, coordinates and entry flag of a map point, with the
 * vector codecs included for the coordinate members.
 */
#pragma once

#include "client/session/settings/SettingsBase.h"
#include "core/data/JsonVectors.h"

namespace pelluna {

/// A point of interest, on the map and in its zone.
struct POISettings : SettingsBase {
  String poiType;
  String poiName;
  String iconName;
  String labelName;
  // Label and icon are placed in two dimensions, the landing point and the rotations in three, so
  // values cannot be moved between the groups unchanged.
  Vector2 labelCoordinate;
  Vector2 iconCoordinateStart;
  Vector2 iconCoordinateEnd;
  Vector3 landingPointCoordinate;
  Vector3 landingPointRotation;
  Vector3 assetRotation;
  String lockedMessage;
  String lockedTitle;
  // Asking has to be switched on by the record.
  bool askBeforeEnter = false;

  void Fields(JsonFields& json) override {
    json("poiType", poiType)("poiName", poiName)("iconName", iconName);
    json("labelName", labelName)("labelCoordinate", labelCoordinate)("iconCoordinateStart", iconCoordinateStart);
    json("iconCoordinateEnd", iconCoordinateEnd)("landingPointCoordinate", landingPointCoordinate)(
        "landingPointRotation", landingPointRotation);
    json("assetRotation", assetRotation)("lockedMessage", lockedMessage)("lockedTitle", lockedTitle);
    json("askBeforeEnter", askBeforeEnter);
  }
};

}  // namespace pelluna
