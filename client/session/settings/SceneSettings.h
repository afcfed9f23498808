/*
 * Adds a scene's interface lists, rule flags and camera values to the item record, all read from
 * the same JSON object.
 */
#pragma once

#include "client/session/settings/ItemDescriptor.h"

namespace pelluna {

/// The interface, camera and rules of a place.
struct SceneSettings : ItemDescriptor {
  List<String> dockCategories;
  String chatBar;
  List<String> canvasComponents;
  List<String> gameOverComponents;
  List<String> postLoadComponents;
  // The flags start false, so cars and trading are allowed where the record says so and not
  // otherwise.
  bool allowCars = false;
  bool allowTrading = false;
  bool collapseChallenges = false;
  bool collapseDock = false;
  float CharacterBaseOffset = 0;
  float zoomLevel = 4;
  // With the key absent the list holds one mode, "Isometric", rather than none.
  List<String> cameraModes = {"Isometric"};
  String postEffectsPrefab = "PostEffects/PostDepth";
  int64_t accessory = 0;

  void Fields(JsonFields& json) override {
    // The inherited keys share one object with those below, so a new key must not reuse a name
    // from ItemDescriptor.
    ItemDescriptor::Fields(json);
    json("dockCategories", dockCategories)("chatBar", chatBar)("canvasComponents", canvasComponents);
    json("gameOverComponents", gameOverComponents)("postLoadComponents", postLoadComponents)("allowCars", allowCars);
    json("allowTrading", allowTrading)("collapseChallenges", collapseChallenges)("collapseDock", collapseDock);
    json("CharacterBaseOffset", CharacterBaseOffset)("zoomLevel", zoomLevel)("cameraModes", cameraModes);
    json("postEffectsPrefab", postEffectsPrefab)("accessory", accessory);
  }
};

}  // namespace pelluna
