/*
 * Registers the goal panel and binds its two scene objects, both of which are required fields.
 */
#include "minigames/fruzzle/hud/PreLevelUI.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(PreLevelUI);

void PreLevelUI::Describe(Type<PreLevelUI>& type) {
  type.Field("levelElemet", &PreLevelUI::levelElemet).Field("bird", &PreLevelUI::bird);
  type.Required("levelElemet", "bird");
}

}  // namespace pelluna::Fruzzle
