/*
 * Holds one step as plain data that Fields binds to its JSON keys. The constants are texts for
 * `type`, which is an ordinary string: Fields does not check it against them, so code that acts on
 * a step has to allow for other values.
 */
#pragma once

#include "client/session/settings/SettingsBase.h"
#include "core/data/JsonVectors.h"

namespace pelluna {

/// One step of the way on which the player is led somewhere.
struct Destination : Counted {
  static constexpr const char* TYPE_ZONE = "Zone";
  // The text differs from the constant's name here, so data must say "SceneObject" and not
  // "GameObject".
  static constexpr const char* TYPE_GAME_OBJECT = "SceneObject";
  static constexpr const char* TYPE_SELECT_ARCADE_GAME = "SelectArcadeGame";
  static constexpr const char* TYPE_PLAY_ARCADE_GAME = "PlayArcadeGame";
  static constexpr const char* TYPE_GAME = "Game";
  static constexpr const char* TYPE_GENERIC = "Generic";
  static constexpr const char* TYPE_OPEN_CHAT = "OpenChat";
  static constexpr const char* TYPE_EMOJI_PANEL = "EmojiPanel";
  static constexpr const char* TYPE_EDIT_BINDER_PANEL = "EditBinderPanel";
  static constexpr const char* TYPE_CHECK_STACK_ELEMENT = "CheckStackElement";

  String type;
  String name;
  Vector3 position;
  String arrowPointDirection;
  String tutorialInfo;
  Vector3 tutorialInfoOffset;

  void Fields(JsonFields& json) {
    json("type", type)("name", name)("position", position);
    json("arrowPointDirection", arrowPointDirection)("tutorialInfo", tutorialInfo)("tutorialInfoOffset",
                                                                                   tutorialInfoOffset);
  }
};

}  // namespace pelluna
