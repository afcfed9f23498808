/*
 * Puts a sell panel on the screen directly, by instantiating its template under the scene's Canvas
 * and then initializing its controller with a null argument.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "tools/driver/JourneyStep.h"
#include "world/items/selling/SellPanelController.h"

namespace pelluna {
namespace {

const JourneyStep kOpenSellPanel("sell panel opens", "", [](Driver&, StepWords&) {
  const auto panel = Instantiate(Resources::Load<Template>("UI/Controls/SellPanel"), SceneObject::Find("Canvas"));
  panel->GetComponent<SellPanelController>()->Initialize(nullptr);
});

}  // namespace

}  // namespace pelluna
