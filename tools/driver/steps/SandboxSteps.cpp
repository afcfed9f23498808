/*
 * Lets a journey script inspect and steer the sandbox server that the client plays against. Checks
 * compare the server's state with the number in the script, most by waiting until the two agree.
 * Steps that change the world read their words first and then make the change inside the run's
 * Change. Steps that disturb a call find it by name and plan a Mishap for it. The download checks
 * compare with a mark that an earlier step sets, and a last step moves scripted players about.
 */
#include <charconv>
#include <cmath>

#include "core/diagnostics/Failure.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/MessageTables.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/quests/Matches.h"
#include "sandbox/domains/social/Mail.h"
#include "sandbox/domains/things/Harvests.h"
#include "sandbox/domains/things/Inventory.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"
#include "tools/driver/Target.h"

namespace pelluna {
namespace {

using sandbox::Mishap;

sandbox::Sandbox& ServerOf(Driver& driver) { return SandboxRun::Of(driver).Server(); }

/// The pet whose statistic a step names: the player's current pet for a pet's, none for the player's own.
PlxOID PetOf(Driver& driver, PlxOID player, PlxOID stat) {
  // The statistic has to be one from the catalogue, as the entry found is used directly. Its
  // `isAvatar` flag decides whether the player's current pet is looked up or an empty id returned.
  sandbox::Sandbox& server = ServerOf(driver);
  return server.GetCatalogue().Find(sandbox::kStats, stat)->isAvatar ? server.Saved().Of<sandbox::Pets>(player).current
                                                                     : PlxOID();
}

/// Reads the name of a call, such as PurchaseItems.
Mishap ReadCall(StepWords& words) {
  const std::string name = words.Text();
  // The tables are searched in this order and the first match wins. Each is paired with its
  // service class, since a Mishap needs both the class and the type to tell which call it means.
  for (const auto& [serviceClass, calls] : {std::pair(ServiceClass::UserServer, MessageTables::Commands()),
                                            std::pair(ServiceClass::UserServer, MessageTables::Queries()),
                                            std::pair(ServiceClass::SyncServer, MessageTables::SyncCalls())}) {
    for (const CallClass& call : calls) {
      // The table holds no names to compare, so a request is made just to read its type:
      // `PurchaseItems` matches `PlxPurchaseItemsSvc::PlxRequest`.
      const Ref<PlxService::PlxRequest> request = call.newRequest();
      // Through a reference to a polymorphic base, typeid gives the type of the request that was
      // really made, not the base's.
      const PlxService::PlxRequest& body = *request;
      if (ReadableTypeName(typeid(body)) == "Plx" + name + "Svc::PlxRequest") return {serviceClass, call.type};
    }
  }
  throw JourneyError("there is no call {}", name);
}

// The script's numbers are scaled by 100 and rounded, so `1.5 0 -0.25` becomes 150, 0 and -25.
// Rounding matters because a float product can land just below a whole number, and a bare cast
// would then lose one.
Ref<PlxPosition> ReadPosition(StepWords& words) {
  const auto position = New<PlxPosition>();
  for (int* axis : {&position->x, &position->y, &position->z})
    *axis = static_cast<int>(std::lround(words.Number() * 100));
  return position;
}

// Waits for exactly the wanted number: a count that has gone past it does not end the wait. The
// latest count is given as the reason while it differs.
void WaitForCount(Driver& driver, int wanted, const std::function<int()>& count) {
  driver.WaitOut([&] { return count() == wanted ? "" : fmt::format("the sandbox counts {}", count()); });
}

/// The `PLAYER NAME NUMBER` that several steps take, with NAME from one section of the world.
struct Holding {
  Holding(Driver& driver, StepWords& words, std::string_view section)
      : player(SandboxRun::Of(driver).PlayerId(words.Text())),
        thing(SandboxRun::Of(driver).IdOf(section, words.Text())),
        number(words.Int()) {}

  // Members are initialised in the order of their declaration, and each initialiser takes the next
  // words. These three must therefore stay in the order in which the script writes them.
  PlxOID player;
  PlxOID thing;
  int number;
};

// The request counts at the latest `sandbox counts downloads`, kept with the driver between steps.
// Both start at zero, so a check without a mark before it looks at the full counts.
struct DownloadMark {
  explicit DownloadMark(Driver&) {}

  int count = 0;
  int bundles = 0;
};

const JourneyStep kStart("start", "", [](Driver& driver, StepWords&) {
  // The result is not needed. The call makes sure that the run exists before Login opens.
  SandboxRun::Of(driver);
  driver.Open("Login");
});

const JourneyStep kHolds("sandbox holds", "PLAYER ITEM COUNT", [](Driver& driver, StepWords& words) {
  const Holding held(driver, words, "items");
  WaitForCount(driver, held.number,
               [&] { return ServerOf(driver).Saved().Of<sandbox::Inventory>(held.player).Quantity(held.thing); });
});

const JourneyStep kStat("sandbox stat", "PLAYER STAT LEVEL", [](Driver& driver, StepWords& words) {
  const Holding held(driver, words, "stats");
  // Looked up once, before the wait, so the step keeps reading the same pet even if the player
  // changes pets meanwhile.
  const PlxOID pet = PetOf(driver, held.player, held.thing);
  // A pet's statistic may run down as it is read, so it is read as a call would.
  WaitForCount(driver, held.number, [&] {
    int level = 0;
    ServerOf(driver).Transact([&] { level = StatLevel(ServerOf(driver), held.player, held.thing, pet); });
    return level;
  });
});

const JourneyStep kReceived("sandbox received", "CALL [COUNT]", [](Driver& driver, StepWords& words) {
  const Mishap call = ReadCall(words);
  const auto count = [&] { return ServerOf(driver).CallCount(call.serviceClass, call.type); };
  // Without a number, one call or more will do. With one, the count has to be equal, so `2` is not
  // met by 3 calls.
  words.AtEnd() ? driver.WaitUntil([&] { return count() > 0; }, "the call arrives")
                : WaitForCount(driver, words.Int(), count);
});

const JourneyStep kGives("sandbox gives", "PLAYER ITEM COUNT", [](Driver& driver, StepWords& words) {
  const Holding gift(driver, words, "items");
  sandbox::Sandbox& server = ServerOf(driver);
  SandboxRun::Of(driver).Change(
      [&] { GiveItem(server, gift.player, *server.GetCatalogue().Find(sandbox::kItems, gift.thing), gift.number); });
});

const JourneyStep kAwards("sandbox awards", "PLAYER ITEM COUNT [SOURCE]", [](Driver& driver, StepWords& words) {
  const Holding award(driver, words, "items");
  // The source is optional, and an empty string is passed on when the words end after the count.
  const String source = words.AtEnd() ? String() : String(words.Text());
  sandbox::Sandbox& server = ServerOf(driver);
  SandboxRun::Of(driver).Change([&] {
    AwardItem(server, award.player, *server.GetCatalogue().Find(sandbox::kItems, award.thing), award.number, source);
  });
});

const JourneyStep kGrows("sandbox grows", "PLAYER ITEM STAGE", [](Driver& driver, StepWords& words) {
  const Holding plant(driver, words, "items");
  sandbox::Sandbox& server = ServerOf(driver);
  SandboxRun::Of(driver).Change([&] {
    const auto& items = server.Saved().Of<sandbox::Inventory>(plant.player).items;
    // The script names a kind of item, but growing needs the id of one that the player holds, so
    // the kind is matched to a held item first.
    const auto item = items.Find([&](const auto& each) { return each->itemID == plant.thing; });
    if (!item) throw JourneyError("the player has no such item");
    sandbox::Grow(server, plant.player, item->oid, plant.number);
  });
});

const JourneyStep kPays("sandbox pays", "PLAYER STAT CHANGE", [](Driver& driver, StepWords& words) {
  const Holding payment(driver, words, "stats");
  const PlxOID pet = PetOf(driver, payment.player, payment.thing);
  SandboxRun::Of(driver).Change([&] {
    // A pet is set only for a pet's statistic, which then changes through that pet's care.
    // Otherwise the change goes to the player's own statistic.
    if (pet) return ChangeCare(ServerOf(driver), payment.player, payment.thing, payment.number, pet);
    AddToStat(ServerOf(driver), payment.player, payment.thing, payment.number);
  });
});

const JourneyStep kRefuses("sandbox refuses", "CALL [with CODE]", [](Driver& driver, StepWords& words) {
  // ReadCall fills in only which call is meant. This step and the two after it each add one kind
  // of trouble and leave the other fields at their defaults.
  Mishap mishap = ReadCall(words);
  // Without `with CODE`, the call is refused with the general error code.
  mishap.refusal = words.Accept("with") ? words.Int() : PlxAC::ERR;
  ServerOf(driver).Plan(mishap);
});

const JourneyStep kDelays("sandbox delays", "CALL for SECONDS", [](Driver& driver, StepWords& words) {
  Mishap mishap = ReadCall(words);
  words.Expect("for");
  mishap.delay = TimeSpan::FromSeconds(words.Number());
  ServerOf(driver).Plan(mishap);
});

const JourneyStep kLosesAnswer("sandbox loses the answer to", "CALL", [](Driver& driver, StepWords& words) {
  Mishap mishap = ReadCall(words);
  mishap.losesAnswer = true;
  ServerOf(driver).Plan(mishap);
});

const JourneyStep kWithholds("sandbox withholds", "NAME [times COUNT]", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  // Each turn asks for one more failure of that name: `times 3` asks for three, no `times` for
  // one, and a count of zero or less for none.
  for (int times = words.Accept("times") ? words.Int() : 1; times > 0; --times)
    ServerOf(driver).Assets().FailNext(name);
});

const JourneyStep kSeeds("sandbox seeds", "GAME SEED", [](Driver& driver, StepWords& words) {
  const PlxOID quest = SandboxRun::Of(driver).IdOf("quests", words.Text());
  // Seeds are kept by quest, so a later seed for the same quest replaces the earlier one.
  ServerOf(driver).Live<sandbox::FixedSeeds>().byQuest[quest] = words.Int();
});

const JourneyStep kReported(
    "sandbox reported", "PLAYER QUEST ITEM COUNT | PLAYER QUEST ITEM shown in TARGET",
    [](Driver& driver, StepWords& words) {
      SandboxRun& run = SandboxRun::Of(driver);
      const PlxOID player = run.PlayerId(words.Text());
      const PlxOID quest = run.IdOf("quests", words.Text());
      const PlxOID item = run.IdOf("items", words.Text());
      // The attempt is looked up on each check, since it may begin while the step waits. Having no
      // attempt counts as 0, so waiting for 0 succeeds then too.
      const auto count = [&] {
        const auto attempt = ServerOf(driver).Saved().Of<sandbox::Journal>(player).OfQuest(quest);
        return attempt ? attempt->Quantity(item) : 0;
      };
      // Both forms share the first three words. If `shown in` does not follow, the next word is
      // the count itself.
      if (!words.Accept("shown in")) return WaitForCount(driver, words.Int(), count);
      // The number that the player was shown, as a score whose dice came to rest where they happened to.
      const Target shown = Target::Read(words);
      driver.WaitOut([&]() -> std::string {
        // The first sighting with a label decides, because each path inside returns. Sightings
        // without one are passed over.
        for (const Target::Sighting& sighting : shown.Sightings())
          if (const auto label = sighting.object ? sighting.object->GetComponent<Label>() : nullptr) {
            const std::string text(label->PlainText().View());
            int number = 0;
            // The whole text has to be a number. `120` passes, while `120 points` stops early and
            // an empty text sets an error. Either way the step goes on waiting with that as its
            // reason.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc() || end != text.data() + text.size())
              return fmt::format("{} shows \"{}\", not a number", shown.ToString(), text);
            return count() == number
                       ? ""
                       : fmt::format("{} shows {}, but the sandbox counts {}", shown.ToString(), number, count());
          }
        // Reached only when no sighting had a label, so what remains is to tell a target that is
        // absent from one that shows but is no text.
        if (shown.Sightings().empty()) return fmt::format("{} does not show", shown.ToString());
        return fmt::format("{} is no text", shown.ToString());
      });
    });

/// Adds to the player's latest attempt of a quest, with its push, as a server's own grant does: a season's pass.
const JourneyStep kCollects("sandbox collects", "PLAYER QUEST ITEM COUNT", [](Driver& driver, StepWords& words) {
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID player = run.PlayerId(words.Text());
  const PlxOID quest = run.IdOf("quests", words.Text());
  const PlxOID item = run.IdOf("items", words.Text());
  const int count = words.Int();
  sandbox::Sandbox& server = ServerOf(driver);
  run.Change([&] {
    const auto attempt = server.Saved().Of<sandbox::Journal>(player).OfQuest(quest);
    // A closed attempt is refused like a missing one, so nothing is added to a quest that is
    // already over.
    if (!attempt || attempt->IsClosed()) throw JourneyError("the player has no open attempt of that quest");
    CollectInto(server, player, *attempt, item, count);
  });
});

const JourneyStep kCuts("sandbox cuts", "PLAYER", [](Driver& driver, StepWords& words) {
  SandboxRun& run = SandboxRun::Of(driver);
  run.Cut(run.PlayerId(words.Text()));
});

const JourneyStep kGoesDown("sandbox goes down", "", [](Driver& driver, StepWords&) {
  // `sandbox cuts` names one player, while here no player is named and the server also stays
  // unreachable until `sandbox comes back`.
  SandboxRun::Of(driver).Cut();
  ServerOf(driver).SetReachable(false);
});
const JourneyStep kComesBack("sandbox comes back", "",
                             [](Driver& driver, StepWords&) { ServerOf(driver).SetReachable(true); });

const JourneyStep kAnnounces("sandbox announces", "TEXT",
                             [](Driver& driver, StepWords& words) { SandboxRun::Of(driver).Announce(words.Text()); });

/// The warning that the servers send everyone who is signed in before they shut down.
const JourneyStep kWarnsOfShutdown("sandbox warns of a shutdown", "TEXT", [](Driver& driver, StepWords& words) {
  SandboxRun& run = SandboxRun::Of(driver);
  const std::string warning = words.Text();
  run.Change([&] { sandbox::WarnOfShutdown(ServerOf(driver), warning); });
});

/// A mail from the game's staff to the player, with its push, as the game's servers send news.
const JourneyStep kMails("sandbox mails", "PLAYER SUBJECT TEXT", [](Driver& driver, StepWords& words) {
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID player = run.PlayerId(words.Text());
  const std::string subject = words.Text();
  const std::string text = words.Text();
  run.Change([&] { sandbox::SendMail(ServerOf(driver), {}, player, subject, text); });
});

const JourneyStep kCountsDownloads("sandbox counts downloads", "", [](Driver& driver, StepWords&) {
  // The total and the bundles are marked separately, because the two checks below each subtract
  // their own: 5 at the mark and 7 at the check means 2 served.
  driver.Extension<DownloadMark>().count = ServerOf(driver).Assets().RequestCount();
  driver.Extension<DownloadMark>().bundles = ServerOf(driver).Assets().RequestCount(".bundle");
});

const JourneyStep kServedNothing("sandbox served no downloads", "", [](Driver& driver, StepWords&) {
  // Compares once and does not wait, so a download that starts after this step goes unnoticed. The
  // script has to let the client finish first.
  const int served = ServerOf(driver).Assets().RequestCount() - driver.Extension<DownloadMark>().count;
  if (served > 0) throw JourneyError("the sandbox served {} downloads", served);
});

const JourneyStep kServedNoBundles("sandbox served no bundles", "", [](Driver& driver, StepWords&) {
  const int served = ServerOf(driver).Assets().RequestCount(".bundle") - driver.Extension<DownloadMark>().bundles;
  if (served > 0) throw JourneyError("the sandbox served {} bundles", served);
});

const JourneyStep kPlayer(
    "player", "NAME signs in | signs out | enters ZONE [at X Y Z] | visits PLAYER [at X Y Z] | moves to X Y Z",
    [](Driver& driver, StepWords& words) {
      SandboxRun& run = SandboxRun::Of(driver);
      const std::string name = words.Text();
      // The scripted player is fetched before the verb is read, as every form but `signs out`
      // relies on it.
      sandbox::ScriptedPlayer& player = run.Scripted(name);
      if (words.Accept("signs out")) {
        run.SignOut(name);
      } else if (words.Accept("moves to")) {
        player.MoveTo(ReadPosition(words));
      } else if (const bool visits = words.Accept("visits"); visits || words.Accept("enters")) {
        // A visit leads to a place named by its owner's player id, and `enters` to a zone's id.
        // Both then go through the same Enter.
        const PlxOID place = visits ? run.PlayerId(words.Text()) : run.IdOf("zones", words.Text());
        // Without `at`, a null position is passed and the script leaves the spot open.
        player.Enter(place, words.Accept("at") ? ReadPosition(words) : nullptr);
      } else {
        // Only the words are checked here: fetching the player above is all that this form does.
        words.Expect("signs in");
      }
      run.AwaitClient();
    });

}  // namespace
}  // namespace pelluna
