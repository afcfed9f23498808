// Steps that look at a player's pets as this client shows them, and hand them things.

#include <algorithm>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dragging/IDropTarget.h"
#include "core/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/BabyState.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/SandboxRun.h"
#include "tools/driver/Target.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/outfits/SlotController.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/social/chat/ChatBubble.h"

namespace pelluna {
namespace {

constexpr float kNear = 0.5f;

using Avatar = Weak<PlayerAvatarController>;

/// Whether a slot of the pet holds that item: by its id where this client owns the sandbox, else by the name of its
/// template, since another client cannot look the id up.
bool Wears(const Avatar& pet, PlxOID item, const std::string& name) {
  const List<Weak<SlotController>> slots = pet->avatar->FindAllInChildren<SlotController>();
  return slots.Any([&](const auto& slot) {
    const auto& worn = slot->ActivePlayerItem;
    if (!worn) return false;
    return item ? worn->itemID == item : worn->item && Text::EqualsIgnoreCase(worn->item->name.Str(), name);
  });
}

/// The bubble that shows over the pet's head, if any.
Weak<ChatBubble> BubbleOver(const Avatar& pet) {
  if (!pet) return nullptr;
  // A pet that sits, as at a store's kiosk, hangs under the seat, and its head no longer under the avatar.
  const Weak<SceneObject> head = pet->controller ? pet->controller->GetHead() : nullptr;
  for (const Weak<ChatBubble>& bubble : FindAllInScene<ChatBubble>()) {
    if (head && bubble->transformToFollow == head) return bubble;
    for (auto above = bubble->transformToFollow; above; above = above->Parent()) {
      if (above == pet->Object()) return bubble;
    }
  }
  return nullptr;
}

/// What the bubble says: its text, "an emoji", or nothing.
std::string BubbleSays(const Weak<ChatBubble>& bubble) {
  if (!bubble || !bubble->Object()->IsActive() || bubble->IsBeingDestroyed) return "nothing";
  if (bubble->IsEmoji) return "an emoji";
  const auto label = bubble->FindInChildren<Label>();
  return label ? label->Text().Str() : "nothing";
}

std::string MoodName(PetMood mood) {
  switch (mood) {
    case PetMood::Tired: return "Tired";
    case PetMood::Grumpy: return "Grumpy";
    case PetMood::Happy: return "Happy";
    case PetMood::Neutral: return "Neutral";
    case PetMood::Sad: return "Sad";
    case PetMood::None: return "None";
    default: return std::to_string(static_cast<int>(mood));
  }
}

const JourneyStep kPetOf(
    "pet of",
    "PLAYER stands at X Z | faces the camera | shows above TARGET | wears [no] ITEM | is tapped | is gone | is STATE | "
    "plays ACCENT | feels MOOD | says \"TEXT\" | says an emoji | says nothing",
    [](Driver& driver, StepWords& words) {
      const auto find = [owner = SandboxRun::PlayerIdFor(driver, words.Text())] {
        const Avatar pet = PlayerInstancesController::GetOtherPlayerCurrentAvatar(owner);
        return pet && pet->IsInitialized && pet->HasAvatar() ? pet : nullptr;
      };
      if (words.Accept("stands at")) {
        const Vector2 place{words.Number(), words.Number()};
        driver.WaitOut([&]() -> std::string {
          if (!find()) return "the pet is not there";
          const Vector2 at = find()->GetPosition().XZ();
          return Vector2::Distance(at, place) < kNear ? "" : fmt::format("it is at {:.1f} {:.1f}", at.x, at.y);
        });
      } else if (words.Accept("faces the camera")) {
        driver.WaitOut([&]() -> std::string {
          if (!find()) return "the pet is not there";
          const Vector3 facing = find()->GetRotation() * Vector3::Forward();
          const Vector3 toCamera = Camera::Main()->Object()->Position() - find()->GetPosition();
          return facing.x * toCamera.x + facing.z * toCamera.z > 0 ? "" : "it has its back to the camera";
        });
      } else if (words.Accept("shows above")) {
        // The pet's feet in sight above the target's top edge.
        const Target target = Target::Read(words);
        driver.WaitOut([&]() -> std::string {
          if (!find()) return "the pet is not there";
          const auto seen = target.Sightings();
          if (seen.empty()) return target.ToString() + " does not show";
          const Vector3 at = Camera::Main()->WorldToScreenPoint(find()->GetPosition());
          const float edge = seen.front().area.YMax();
          return at.z > 0 && at.y > edge ? "" : fmt::format("it shows {:.0f} pixels below the top of it", edge - at.y);
        });
      } else if (words.Accept("wears")) {
        const bool wanted = !words.Accept("no");
        const std::string name = words.Text();
        const PlxOID item = driver.IsGuest() ? PlxOID() : SandboxRun::Of(driver).IdOf("items", name);
        driver.WaitUntil([&] { return find() && Wears(find(), item, name) == wanted; }, "the pet's clothes");
      } else if (words.Accept("says")) {
        const std::string wanted = words.Accept("an emoji")  ? "an emoji"
                                   : words.Accept("nothing") ? "nothing"
                                                             : words.Text();
        driver.WaitOut([&]() -> std::string {
          const std::string said = BubbleSays(BubbleOver(find()));
          return said == wanted
                     ? ""
                     : fmt::format("it says {}", said == "nothing" || said == "an emoji" ? said : "\"" + said + "\"");
        });
      } else if (words.Accept("plays")) {
        // A one-off animation such as Whee or Wave, which the pet may play while it sits or stands.
        const std::string accent = words.Text();
        driver.WaitUntil(
            [&] {
              return find() && find()->controller && EnumName(find()->controller->AccentAnimationState()) == accent;
            },
            "the pet to play " + accent);
      } else if (words.Accept("feels")) {
        // The mood that its care statistics give it: Happy, Neutral, Sad, Grumpy or Tired.
        const std::string mood = words.Text();
        driver.WaitOut([&]() -> std::string {
          const auto pet = find() ? find()->controller.As<PetBaseController>() : nullptr;
          if (!pet) return "the pet is not there";
          const std::string felt = MoodName(pet->CurrentMood());
          return felt == mood ? "" : "it feels " + felt;
        });
      } else if (words.Accept("is tapped")) {
        driver.WaitUntil([&] { return static_cast<bool>(find()); }, "the pet");
        Player::Of(driver).Tap(Target::Object(find()->avatar));
      } else if (words.Expect("is"); words.Accept("gone")) {
        driver.WaitUntil([&] { return !find(); }, "the pet to go");
      } else {
        // What it is doing with the ground and seats: Idle, Walking, Running, Mounted ...
        const std::string state = words.Text();
        driver.WaitUntil(
            [&] {
              const auto pet = find() ? find()->controller.As<PetController>() : nullptr;
              return pet && EnumName(pet->GetState()) == state;
            },
            "the pet to be " + state);
      }
    });

/// The names of all the player's pets that this client shows, in alphabetical order, with a comma between.
std::string ShownPets(PlxOID owner) {
  const auto player = PlayerInstancesController::GetPlayerController(owner);
  if (!player) return "";
  std::vector<std::string> names;
  for (const Avatar& pet : player->Object()->FindAllInChildren<PlayerAvatarController>()) {
    if (pet->HasAvatar() && pet->PlayerAvatar) names.push_back(pet->PlayerAvatar->name.Str());
  }
  std::sort(names.begin(), names.end());
  std::string shown;
  for (const std::string& name : names) shown += (shown.empty() ? "" : ", ") + name;
  return shown;
}

// Unlike "pet of", which follows the current pet, this counts the pets that stay in a home too.
const JourneyStep kPetsOf("pets of", "PLAYER are \"NAME, NAME\"", [](Driver& driver, StepWords& words) {
  const PlxOID owner = SandboxRun::PlayerIdFor(driver, words.Text());
  words.Expect("are");
  const std::string wanted = words.Text();
  driver.WaitOut([&]() -> std::string {
    const std::string shown = ShownPets(owner);
    return shown == wanted ? "" : fmt::format("it shows \"{}\"", shown);
  });
});

const JourneyStep kHand("hand", "ITEM to TARGET", [](Driver& driver, StepWords& words) {
  const PlxOID kind = SandboxRun::Of(driver).IdOf("items", words.Text());
  words.Expect("to");
  const Target target = Target::Read(words);
  driver.WaitUntil([&] { return !target.Sightings().empty(); }, "the target to show");
  const auto dock = BaseController::GetSessionContext()->GetService<DockServices>();
  const auto item = dock->GetManagedCollection().Find([&](const auto& each) { return each->itemID == kind; });
  if (!item) throw JourneyError("the dock holds no such item");
  item->SetQuantityInTransit(1);
  target.Sightings().front().object->GetComponent<IDropTarget<PlxPlayerItem>>()->OnDrop({item}, 0, {}, {});
});

// A baby's care state lives in this client alone, which its own rules change by chance; a journey makes the mess that
// it needs by hand, as those rules would, and whatever shows the baby hears of it.
const JourneyStep kBaby("baby", "\"NAME\" has pooped | has spat up", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  const bool pooped = words.Accept("has pooped");
  if (!pooped) words.Expect("has spat up");
  driver.WaitUntil(
      [&] {
        const auto session = BaseController::GetSession();
        const auto pets = session ? session->Player()->GetPlayerAvatarsImmediate() : List<Ref<PlxPlayerAvatar>>();
        const auto baby = pets.Find([&](const auto& pet) { return pet->name.Str() == name; });
        if (!baby) return false;
        if (pooped) {
          baby->GetBabyState()->SetPooped(true);
        } else {
          baby->GetBabyState()->SetSpat(true);
        }
        return true;
      },
      "the baby");
});

}  // namespace
}  // namespace pelluna
