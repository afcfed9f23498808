// Steps for seats and vehicles.

#include <cmath>

#include "client/shell/pets/IPetBehaviour.h"
#include "protocol/messages/world/sync/PlxReserveObjectSvc.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/things/Inventory.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"
#include "tools/driver/Target.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {
namespace {

constexpr int kFirstRoom = 10;

const JourneyStep kSeatOf("seat of", "PLAYER is OBJECT|none", [](Driver& driver, StepWords& words) {
  const PlxOID owner = SandboxRun::Of(driver).PlayerId(words.Text());
  words.Expect("is");
  // `none` leaves the target empty, which turns the wait below into one for a pet that sits
  // nowhere.
  const auto target = words.Accept("none") ? std::nullopt : std::optional(Target::Read(words));
  driver.WaitUntil(
      [&] {
        // The pet is looked up on each check, as it may appear or be replaced while the step
        // waits.
        const auto pet = PlayerInstancesController::GetOtherPlayerCurrentAvatar(owner);
        if (!pet || !pet->HasAvatar()) return false;
        const auto seat = pet->avatar->FindInParents<MountingPoint>();
        // Being off the seat is not enough: the controller must also be in its on-mesh state, so a
        // pet still on its way down does not count.
        if (!target) return !seat && pet->controller->IsOnMeshState();
        const auto objects = target->Objects();
        // The seat above the avatar has to name this very pet as its occupant and lie within the
        // first object that the target finds.
        return seat && seat->occupant == pet && !objects.empty() && seat->Object()->IsInside(objects.front());
      },
      "the pet's seat");
});

const JourneyStep kSeatsTaken("seats taken on", "OBJECT COUNT", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  const int count = words.Int();
  int taken = -1;
  driver.WaitUntil(
      [&] {
        const auto objects = target.Objects();
        const auto mount = objects.empty() ? nullptr : objects.front()->GetComponent<IMountPlayer>();
        // Seats taken are those that are not available: 4 seats with 1 available give 3. A missing
        // object or mount gives -1, so a count of 0 is not met by a vehicle that is not there.
        taken = mount ? static_cast<int>(mount->Seats().size()) - mount->GetAvailableMountCount() : -1;
        return taken == count;
      },
      fmt::format("{} seats taken", count));
});

const JourneyStep kBook("book", "seat|no seat ORDINAL of OBJECT for PLAYER", [](Driver& driver, StepWords& words) {
  // `no seat` sends the same call with `reserve` false, which gives the seat up instead of taking
  // it.
  const bool reserve = !words.Accept("no");
  words.Expect("seat");
  const List<std::optional<int>> seats{std::optional(static_cast<int>(words.Number()))};
  words.Expect("of");
  const auto objects = Target::Read(words).Objects();
  // The object is looked for once, without a wait, so it has to be in the scene when the step
  // begins.
  if (objects.empty()) throw JourneyError("there is no such object");
  words.Expect("for");
  sandbox::ScriptedPlayer& player = SandboxRun::Of(driver).Scripted(words.Text());
  // The call is made by the scripted player, with that player's own id and pet, so the client
  // learns of the seat as it would from someone else's booking.
  player.Call<PlxReserveObjectSvc>(player.Id(), player.Pet(), objects.front()->GetComponent<MountPlayer>()->Id(), seats,
                                   reserve, 0);
  SandboxRun::Of(driver).AwaitClient();
});

const JourneyStep kPlaces("sandbox places", "PLAYER ITEM at X Z", [](Driver& driver, StepWords& words) {
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID player = run.PlayerId(words.Text());
  const PlxOID kind = run.IdOf("items", words.Text());
  words.Expect("at");
  // Scaled by 100 and rounded as in a position, so `1.5` becomes 150. The height is not in the
  // phrase and stays 0.
  const int x = static_cast<int>(std::lround(words.Number() * 100));
  const int z = static_cast<int>(std::lround(words.Number() * 100));
  sandbox::Sandbox& server = run.Server();
  run.Change([&] {
    // The item is given first, as the lines below place that new one and not one that the player
    // already had.
    const auto item = GiveItem(server, player, *server.GetCatalogue().Find(sandbox::kItems, kind)).First();
    // The item goes to the first of the player's properties, so the player must have at least one.
    item->ChangePlayerMaze(server.Saved().Of<sandbox::Home>(player).properties.First()->oid, kFirstRoom);
    item->inventoryPosition = New<PlxInventoryPosition>(x, 0, z, "0,180,0");
  });
});

}  // namespace
}  // namespace pelluna
