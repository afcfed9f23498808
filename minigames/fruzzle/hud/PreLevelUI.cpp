#include "minigames/fruzzle/hud/PreLevelUI.h"

#include "engine/ui/graphics/Graphic.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(PreLevelUI);

void PreLevelUI::Describe(Type<PreLevelUI>& type) {
  type.Field("images", &PreLevelUI::images)
      .Field("levelElemet", &PreLevelUI::levelElemet)
      .Field("bird", &PreLevelUI::bird);
  type.Required("levelElemet", "bird");
}

}  // namespace pelluna::Fruzzle
