#include "minigames/space/Space.h"

#include "client/shell/loaders/LoadingScreenManager.h"
#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/pointer/Pointers.h"
#include "minigames/common/ScreenSwitcher.h"
#include "minigames/space/BackgroundController.h"
#include "minigames/space/Bottle.h"
#include "minigames/space/Constants.h"
#include "minigames/space/Factory.h"
#include "minigames/space/HeroMan.h"
#include "minigames/space/ItemGun.h"
#include "minigames/space/Planet.h"
#include "minigames/space/Screens.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(Space);

namespace {
constexpr std::string_view kNeedHelp = "needHelp";
}  // namespace

void Space::Describe(Type<Space>& type) {
  using Self = Space;
  type.Field("factory", &Self::factory);
  type.Field("hero", &Self::hero).Field("container", &Self::container).Field("camera", &Self::camera);
  type.Field("comboEffect", &Self::comboEffect).Field("fallbackJson", &Self::fallbackJson);
  type.Field("comboEffectContainer", &Self::comboEffectContainer).Field("soundSheduler", &Self::soundSheduler);
  type.Field("uiController", &Self::uiController).Field("ingameScreen", &Self::ingameScreen);
  type.Field("background", &Self::background).Field("effects", &Self::effects).Field("offset", &Self::offset);
  type.Operation("StartGame", &Self::StartGame).Operation("Quit", &Self::Quit);
  type.Required("factory", "hero", "container", "camera");
}

void Space::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  if (HasHost()) generator.random().Seed(Host().Seed());
}

Space::Space() {
  // In the scene the hero's contacts come from the 2D physics, through `HeroMan`.
  run.findsContacts = false;
  run.onSound = [this](const std::string& name) {
    if (soundSheduler) soundSheduler->PlaySound(name);
  };
  run.onBottle = [this](const SpaceRun::Hit& hit) { ShowHit(hit); };
  run.onComboLabel = [this](const SpaceRun::Combo& combo) { ShowCombo(combo); };
  // The item that the hero leaves or reaches shows it: a planet or a gun puffs its cloud.
  run.onLaunch = [this] {
    const Weak<Gravity> from = GravityAt(run.CurrentIndex());
    if (!from) return;
    if (run.HeroFlight() == SpaceRun::Flight::GunShot) {
      if (const auto gun = dynamic_cast<ItemGun*>(from.Get())) gun->AutoShoot();
      return;
    }
    from->launch(hero->GetComponent<HeroMan>());
  };
  run.onTwoJump = [this] { Effect("JumpCloud1", run.HeroPosition(), 0); };
  run.onLand = [this](int index, Vector2 at) {
    // The first landing of a game comes before the route is in the scene.
    if (!GravityAt(index) && factory && hero) Sync();
    if (const Weak<Gravity> on = GravityAt(index)) on->land(hero->GetComponent<HeroMan>(), at);
  };
  // The in-game screen hears every change of the score, the combo and the speed.
  run.onVisualScore = [this] {
    if (ingameScreen) ingameScreen->ChangeVisualScoreListener();
  };
  run.onCombo = [this] {
    if (ingameScreen) ingameScreen->ChangeComboListener();
  };
  run.onComboTime = [this](float time) {
    if (ingameScreen) ingameScreen->ChangeComboTimerListener(time);
  };
  run.onSpeed = [this] {
    if (ingameScreen) ingameScreen->ChangeSpeedXListener();
  };
  // The guided start is shown until a hero has once reached its fifth planet.
  run.onEndHelp = [this] {
    if (ingameScreen) ingameScreen->EndHelpListener();
  };
  // The in-game screen sees the end through: the hero's cry, then the end screen.
  run.onEnd = [this] {
    // The end comes at the normal pace, also from the close button in slow motion.
    Time::SetScale(run.TimeScale());
    if (std::exchange(reported, true)) return;
    if (ingameScreen)
      ingameScreen->EndGameListener();
    else
      ShowGameOverScreen(this);
  };
}

void Space::OnCreate() {
  NotificationService<bool>::AddListener(LoadingScreenManager::kLoadingScreenFinished, {this, &Space::LoadDone});
}

void Space::OnDestroy() {
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  GameView::OnDestroy();
  generator.Deinit();
}

void Space::LoadDone(bool) {
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  const auto start = [this] { CallAfter(0.1f, [this] { StartGame(); }); };
  if (!HasHost()) return start();
  // Without the quest's configuration the route runs on the built-in one.
  Host()
      .Configuration()
      .Done(this,
            [this, start](const String& text) {
              Configured(text);
              start();
            })
      .Fail(this, [start](const Reason&) { start(); });
}

void Space::Configured(const String& text) {
  try {
    configuration = ChainJsonDataNew::Parse(text.Str());
    if (const std::string problem = configuration->Problem(); !problem.empty()) {
      Log::Warning("The route's configuration cannot be used ({}); the scene's is", problem);
      configuration.reset();
    }
  } catch (const FormatError& error) {
    Log::Warning("The route's configuration cannot be read ({}); the scene's is used", error.what());
    configuration.reset();
  }
}

const ChainJsonDataNew* Space::Route() {
  if (configuration) return &*configuration;
  if (!std::exchange(fallbackRead, true) && fallbackJson) {
    try {
      fallback = ChainJsonDataNew::Parse(fallbackJson->Text());
    } catch (const FormatError& error) {
      Log::Warning("The scene's route cannot be read ({}); the built-in one is used", error.what());
    }
  }
  return fallback ? &*fallback : nullptr;
}

void Space::clean() {
  for (const Weak<Item>& item : gravitys)
    if (item) Destroy(item->Object());
  gravitys.clear();
  gravity_planets.clear();
  bottles.clear();
}

void Space::StartGame() {
  clean();
  if (uiController) uiController->ShowScreen("IngameScreen");
  hero->SetActive(true);
  const bool needHelp = StoredSettings::GetInt(kNeedHelp, 1) == 1;
  if (background) background->Clean();
  if (const Weak<Constants> constants = FindInScene<Constants>(Inactive::Include))
    generator.SetConstants(*constants.Get());
  run.StartGame(Route(), needHelp);
  if (needHelp && ingameScreen) ingameScreen->ShowHelp();
  Time::SetScale(1);
  Sync();
  camera->SetPosition(Framed(run.items()[1]->camera));
  // The hero says hello a second after the start and the music comes in a second after him, unless that game has
  // ended or another has started by then.
  const int game = ++games;
  CallAfter(1, [this, game] {
    if (soundSheduler && game == games && run.InGame()) soundSheduler->PlaySound("VoiceHowdee");
  });
  CallAfter(2, [this, game] {
    if (soundSheduler && game == games && run.InGame()) soundSheduler->PlayMusic("MusicGameplay");
  });
}

void Space::Quit() { run.EndGame(true); }

void Space::Collision(const Weak<Item>& item, Vector2 at) {
  if (!item || !item->settings()) return;
  if (const auto gravity = dynamic_cast<Gravity*>(item.Get())) return run.Collision(gravity->index(), at);
  if (item->settings()->type() == Settings::BOTTLE)
    run.Collision(std::static_pointer_cast<BottleSettings>(item->settings()));
}

void Space::Update() {
  if (!run.InGame()) {
    // After the end the shown score still counts up to the score, and the hero flies on past the camera, which
    // stays where it was; the end screen keeps its normal time.
    if (run.GameEnded()) {
      run.Tick(Time::UnscaledDelta());
      PlaceHero();
    }
    return;
  }
  // A press on the buttons or the counters is no jump.
  if ((Input::MousePressed() && !Pointers::IsOverInterface()) || Input::KeyPressed(Key::Space)) run.Tap();
  run.Tick(Time::UnscaledDelta());
  Time::SetScale(run.TimeScale());
  if (!run.InGame()) return;
  Sync();
  FrameCamera();
}

Weak<Gravity> Space::GravityAt(int index) const {
  return index >= 0 && index < static_cast<int>(gravity_planets.size()) ? gravity_planets[index] : nullptr;
}

void Space::addChain(int index) {
  const ChainSetting& chain = *run.items()[index];
  const Tuning* constants = &generator.constants();
  const Weak<Item> made = factory->Create(chain.gravity, effects, soundSheduler, constants, container);
  if (static_cast<int>(gravity_planets.size()) <= index) gravity_planets.resize(index + 1);
  gravity_planets[index] = made.As<Gravity>();
  if (made) gravitys.push_back(made);
  for (const auto& each : chain.bottles) {
    if (each->hit()) continue;
    const Weak<Item> bottle = factory->Create(each, effects, soundSheduler, constants, container);
    if (!bottle) continue;
    bottles[each.get()] = bottle.As<Bottle>();
    gravitys.push_back(bottle);
  }
}

void Space::Sync() {
  const auto& chains = run.items();
  const int at = run.CurrentIndex();
  // Every chain within five of the hero's exists, made in order.
  for (int k = std::max(0, at - 5); k <= std::min(static_cast<int>(chains.size()) - 1, at + 5); ++k)
    if (!GravityAt(k)) addChain(k);
  PlaceHero();
}

void Space::PlaceHero() {
  const auto& chains = run.items();
  const Vector2 p = run.HeroPosition();
  hero->SetPosition({p.x, p.y, -0.1f});
  // He faces along his path in flight and away from his planet's middle on it; in a cannon he sits in its barrel and
  // turns as it does, head to the muzzle, as the shot will carry him.
  const Settings& on = *chains[run.CurrentIndex()]->gravity;
  Vector2 facing = run.IsFly() ? run.HeroVelocity() : p - SpaceRun::World(on);
  if (run.HeroFlight() == SpaceRun::Flight::Seated) {
    const float turn = -static_cast<const GunSettings&>(on).rotation() / 57.295776f;
    facing = {std::cos(turn), std::sin(turn)};
  }
  hero->SetLocalRotation(Quaternion::Euler(0, 0, std::atan2(facing.y, facing.x) * 57.295776f - 90));
}

void Space::FrameCamera() {
  // The shift moves the point that the camera glides to, as it moves the start's framing: added to every frame's step
  // instead, it would carry the camera some twenty shifts off at 60 frames a second.
  Vector3 target = Framed(run.items()[run.CurrentIndex() + 1]->camera);
  const Vector2 lead = follow.Lead(run.HeroPosition(), run.IsFly());
  target.x += lead.x;
  target.y += lead.y;
  const float rate = run.HeroFlight() == SpaceRun::Flight::GunShot ? 10.0f : 3.0f;
  const Vector3 shake = follow.Shake(Time::Scale(), generator.random());
  camera->SetPosition(FollowCamera::Glide(camera->Position(), target, rate, Time::Delta(), shake));
}

Vector3 Space::Framed(const Rect& rect) const {
  Vector3 framed =
      FollowCamera::Framing({rect.x / 50, -rect.y / 50}, {(rect.x + rect.width) / 50, -(rect.y + rect.height) / 50});
  framed.x += Shift(-framed.z);
  return framed;
}

float Space::Shift(float distance) const {
  const auto lens = camera ? camera->GetComponent<Camera>() : nullptr;
  // Screen points at no distance all meet at the camera itself; the width that counts is the route's, at z = 0.
  if (!lens || distance <= 0) return 0;
  const float width = static_cast<float>(Screen::Width());
  return (lens->ScreenToWorldPoint({width, 0, distance}).x - lens->ScreenToWorldPoint({0, 0, distance}).x) * offset;
}

void Space::ShowHit(const SpaceRun::Hit& hit) {
  const auto found = bottles.find(hit.bottle.get());
  if (found == bottles.end()) return;
  const Weak<Bottle> bottle = found->second;
  bottles.erase(found);
  std::erase_if(gravitys, [&](const Weak<Item>& each) { return each.Get() == bottle.Get(); });
  if (bottle) bottle->shoot(hit.points, run.SpeedGame());
  if (const auto man = hero->GetComponent<HeroMan>()) man->shoot();
}

void Space::Effect(const char* name, Vector2 at, float rotation) {
  if (effects) effects->addEffect(name, {at.x, at.y, -0.2f}, rotation);
}

void Space::ShowCombo(const SpaceRun::Combo& combo) {
  if (!comboEffect || !comboEffectContainer) return;
  const Weak<SceneObject> label = Instantiate(comboEffect, comboEffectContainer);
  label->SetPosition({combo.labelAt.x, combo.labelAt.y, comboEffectContainer->Position().z});
  KeepInView(label);
  if (const auto shown = label->GetComponent<ComboEffect>()) shown->SetCombo(combo.combo, combo.sum, combo.mega);
  Destroy(label, 2);
}

// A combo that ends at an edge of the view would have its label half off the screen, below the last bottle: it is
// moved in just far enough to be read whole.
void Space::KeepInView(const Weak<SceneObject>& label) const {
  const auto lens = camera ? camera->GetComponent<Camera>() : nullptr;
  const auto rect = label->GetComponent<UiRect>();
  if (!lens || !rect) return;
  const float distance = label->Position().z - camera->Position().z;
  if (distance <= 0) return;
  const Vector3 low = lens->ViewportToWorldPoint({0, 0, distance}), high = lens->ViewportToWorldPoint({1, 1, distance});
  Vector2 min = rect->WorldCorners()[0].XY(), max = min;
  for (const Vector3& corner : rect->WorldCorners()) {
    min = Vector2::Min(min, corner.XY());
    max = Vector2::Max(max, corner.XY());
  }
  Vector3 at = label->Position();
  for (const int axis : {0, 1}) {
    if (max[axis] - min[axis] > high[axis] - low[axis]) continue;
    if (min[axis] < low[axis]) at[axis] += low[axis] - min[axis];
    if (max[axis] > high[axis]) at[axis] -= max[axis] - high[axis];
  }
  label->SetPosition(at);
}

int Space::GetScore(PlxOID) const { return run.Score(); }

}  // namespace pelluna::StarPlunder
