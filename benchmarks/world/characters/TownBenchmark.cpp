#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>

#include "benchmarks/world/support/DrawnFrames.h"
#include "benchmarks/world/support/ThreadClock.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/math/Random.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/messages/world/pushes/PlxPlayerMoveNotify.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Starters.h"
#include "sandbox/domains/things/Inventory.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/social/chat/ChatBubble.h"

namespace pelluna {
namespace {

constexpr int kPets = 35;
constexpr int kCrowd = 50;

Ref<PlxPosition> SomewhereInTheSquare(Random& random) {
  return CorvantaConversion::ToCorvantaPosition(Vector3(random.Range(24.0f, 40.0f), 0, random.Range(14.0f, 27.0f)));
}

void MakeDressedPlayer(SandboxRun& run, const std::string& name, int number) {
  using namespace sandbox;
  Sandbox& server = run.Server();
  server.Transact([&] {
    const PlxOID player = CreateAccount(server, name, SandboxRun::kDemoPassword);
    EquipNewcomer(server, player);
    Pets& pets = server.Saved().Of<Pets>(player);
    const auto species = server.GetCatalogue().All(kSpecies);
    const auto pet = GivePet(server, player, DraftPet(*species[number % species.Count()]));
    pets.current = pet->oid;
    const PlxOID outfit = GiveOutfit(server, *pet)->oid;
    for (const char* garment : {"Party Hat", "Star Shirt", "Play Shorts"}) {
      const auto type = server.GetCatalogue().Find(kItems, run.IdOf("items", garment));
      GiveItem(server, player, *type).First()->ChangeOutfit(outfit);
    }
  });
}

/// Brings 34 dressed players of the sandbox into the town square beside ours and returns the pets that came.
List<Weak<PlayerAvatarController>> FillTheSquare(Driver& driver, Random& random) {
  SandboxRun& run = SandboxRun::Of(driver);
  for (int number = 1; number < kPets; ++number) {
    const std::string name = fmt::format("walker{}", number);
    MakeDressedPlayer(run, name, number);
    run.Scripted(name).Enter(run.IdOf("zones", "Town"), SomewhereInTheSquare(random));
  }
  JourneyStep::Run(driver, "start as ada");
  ZoneLoader::LoadZone(run.IdOf("zones", "Town"));
  driver.Advance(10);
  return FindAllInScene<PlayerAvatarController>();
}

/// Times frames while one pet after another is sent somewhere new, and counts the slowest hundredth.
void WalkTheSquare(benchmark::State& state, const List<Weak<PlayerAvatarController>>& pets, Random& random) {
  std::vector<double> frames;
  for (auto _ : state) {
    const double start = ThreadMilliseconds();
    if (const int turn = static_cast<int>(frames.size() % kPets); pets.HasIndex(turn)) {
      const auto move =
          New<PlxPlayerMoveNotify>(nullptr, pets[turn]->Id(), false, SomewhereInTheSquare(random), nullptr, 0, false);
      NotificationService<Ref<PlxClientNotify>>::Notify(PlxPlayerMoveNotify::kChannel, move);
    }
    World::Step();
    frames.push_back(ThreadMilliseconds() - start);
  }
  std::sort(frames.begin(), frames.end());
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}

/// A frame without its drawing. Each pet gets a new destination about twice a second.
void Town35(benchmark::State& state) {
  Driver driver({.name = "town35"});
  Random random(35);
  const List<Weak<PlayerAvatarController>> pets = FillTheSquare(driver, random);
  if (pets.Count([](const auto& pet) { return pet->HasClothingInSlot(8); }) < kPets - 1) {
    return state.SkipWithError("Not every pet has come dressed");
  }
  WalkTheSquare(state, pets, random);
  state.counters["walking"] = pets.Count([](const auto& pet) { return pet->controller->Agent()->HasPath(); });
}

/// As Town35, with a name over each pet as the characters of the places carry, so that some thirty of them on the
/// screen keep clear of the HUD and of the screen's edges every frame as the pets walk.
void Town35Named(benchmark::State& state) {
  Driver driver({.name = "town35named"});
  Random random(35);
  const List<Weak<PlayerAvatarController>> pets = FillTheSquare(driver, random);
  if (pets.Count() < kPets) return state.SkipWithError("Not every pet has come");
  const Ref<Template> tag = Resources::Load<Template>("Kit/NameLabel");
  for (const Weak<PlayerAvatarController>& pet : pets) {
    const Weak<SceneObject> name = Instantiate(tag, pet->Object());
    name->SetLocalPosition({0, 2.6f, 0});
    name->SetLayerWithChildren(Layer::kInWorldUI);
    name->FindInChildren<Label>()->SetText(String("Walker of the square"));
  }
  driver.Advance(1);
  WalkTheSquare(state, pets, random);
}

/// The sandbox's own players in the town, fifty pets with ours, over the real protocol: each frame one of them walks
/// somewhere new or says a line, so that about twice a second a pet turns and about twice a second a bubble opens.
void Town50Chatting(benchmark::State& state) {
  Driver driver({.name = "town50"});
  SandboxRun& run = SandboxRun::Of(driver);
  Random random(50);
  std::vector<sandbox::ScriptedPlayer*> crowd;
  for (int number = 1; number < kCrowd; ++number) {
    const std::string name = fmt::format("walker{}", number);
    MakeDressedPlayer(run, name, number);
    crowd.push_back(&run.Scripted(name));
    crowd.back()->Enter(run.IdOf("zones", "Town"), SomewhereInTheSquare(random));
  }
  JourneyStep::Run(driver, "start as ada");
  ZoneLoader::LoadZone(run.IdOf("zones", "Town"));
  driver.Advance(10);
  const List<Weak<PlayerAvatarController>> pets = FindAllInScene<PlayerAvatarController>();
  if (pets.Count() < kCrowd) return state.SkipWithError("Not every pet has come");

  // Each frame of the game on its own: while a call or a push is on its way, and for a few frames after, a step of
  // the driver runs further frames of no time, which the game would have spread over steps of its own.
  std::vector<double> frames;
  double frameBegan = 0;
  bool stepping = false, firstOfStep = false;
  driver.OnFrame([&] {
    if (!stepping || std::exchange(firstOfStep, false)) return;
    const double now = ThreadMilliseconds();
    frames.push_back(now - frameBegan);
    frameBegan = now;
  });
  int turn = 0;
  for (auto _ : state) {
    // What the sandbox does meanwhile is not our frame.
    sandbox::ScriptedPlayer& player = *crowd[turn % crowd.size()];
    if (turn % 30 == 0) {
      player.Call<PlxSendMessageSvc>(String("Who wants to play?"), PlxOID(), List<PlxOID>(), PlxOID(),
                                     PlxSendMessageSvc::PIBBCHAT_PLUS);
    } else if (turn % 30 == 15) {
      player.MoveTo(SomewhereInTheSquare(random));
    }
    ++turn;
    run.Server().Poll();
    // The client's frames as the driver plays them, with the clock going on; the sandbox has already sent what there
    // was, so its turn in the frame finds little to do.
    stepping = firstOfStep = true;
    frameBegan = ThreadMilliseconds();
    driver.Step();
    frames.push_back(ThreadMilliseconds() - frameBegan);
    stepping = false;
  }
  state.counters["walking"] = pets.Count([](const auto& pet) { return pet->controller->Agent()->HasPath(); });
  state.counters["frames"] = static_cast<double>(frames.size());
  double total = 0;
  for (const double frame : frames) total += frame;
  state.counters["mean_ms"] = total / static_cast<double>(frames.size());
  std::sort(frames.begin(), frames.end());
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["worst_ms"] = frames.back();
  const List<Weak<ChatBubble>> bubbles = FindAllInScene<ChatBubble>();
  state.counters["bubbles"] = bubbles.Count([](const auto& bubble) { return bubble->Object()->IsActive(); });
}

/// Ada alone in the square with its keepers, drawn at 1280 by 720 and read back, so that the renderer has finished each
/// frame. The draws and triangles of a frame come out the same on every machine; the time is that of the whole frame,
/// and cpu_ms the processor time of a frame over all threads.
void TownDrawn(benchmark::State& state) {
  Driver driver({.name = "towndrawn"});
  SandboxRun& run = SandboxRun::Of(driver);
  JourneyStep::Run(driver, "start as ada");
  ZoneLoader::LoadZone(run.IdOf("zones", "Town"));
  driver.Advance(10);
  DrawFrames(state);
}

BENCHMARK(Town35)->Name("Frame/Town35")->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(Town35Named)->Name("Frame/Town35Named")->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(Town50Chatting)->Name("Frame/Town50Chatting")->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(TownDrawn)->Name("Frame/TownDrawn")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelluna
