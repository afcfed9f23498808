/*
 * Reads ten colour strings, a first and a second for five parts of the pet, from one flat object.
 * The values stay text and are not parsed here, so code that uses them must cope with a missing or
 * malformed colour.
 */
#pragma once

#include "client/session/settings/SettingsBase.h"

namespace pelluna {

/// The colours that an item or accent gives a pet.
struct PetColorPalette : SettingsBase {
  String back_color1;
  String back_color2;
  String face_color1;
  String face_color2;
  String chest_color1;
  String chest_color2;
  String overlay_color1;
  String overlay_color2;
  String cutiemark_color1;
  String cutiemark_color2;

  void Fields(JsonFields& json) override {
    json("back_color1", back_color1)("back_color2", back_color2)("face_color1", face_color1);
    json("face_color2", face_color2)("chest_color1", chest_color1)("chest_color2", chest_color2);
    json("overlay_color1", overlay_color1)("overlay_color2", overlay_color2)("cutiemark_color1", cutiemark_color1);
    json("cutiemark_color2", cutiemark_color2);
  }
};

}  // namespace pelluna
