// Steps for being in another player's home.

#include "client/shell/loaders/HomeLoader.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemStateSvc.h"
#include "sandbox/domains/things/Inventory.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"

namespace pelluna {
namespace {

// The panel of another player, which offers a visit, is not built yet; this goes the way it will.
const JourneyStep kVisit("visit", "PLAYER", [](Driver& driver, StepWords& words) {
  BaseLoader::Add<HomeLoader>()->targetHomeId = SandboxRun::Of(driver).PlayerId(words.Text());
});

const JourneyStep kSwitches("sandbox switches", "PLAYER ITEM to STATE", [](Driver& driver, StepWords& words) {
  SandboxRun& run = SandboxRun::Of(driver);
  const std::string name = words.Text();
  const PlxOID kind = run.IdOf("items", words.Text());
  words.Expect("to");
  const int state = words.Int();
  const auto& items = run.Server().Saved().Of<sandbox::Inventory>(run.PlayerId(name)).items;
  const auto item = items.Find([&](const auto& each) { return each->itemID == kind; });
  if (!item) throw JourneyError("{} has no such item", name);
  // Through the player's own connection, so that the sandbox tells the visitors as it would.
  run.Scripted(name).Call<PlxChangePlayerItemStateSvc>(item->oid, state);
  run.AwaitClient();
});

}  // namespace
}  // namespace pelluna
