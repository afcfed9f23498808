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
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Pointers.h"
#include "minigames/common/ScreenSwitcher.h"
#include "minigames/frame/ArcadePet.h"
#include "minigames/space/BackgroundController.h"
#include "minigames/space/HeroMan.h"
#include "minigames/space/Item.h"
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
  type.Field("planet", &Self::planet).Field("map", &Self::map).Field("gun", &Self::gun);
  type.Field("bottle", &Self::bottle).Field("chest", &Self::chest);
  type.Field("hero", &Self::hero).Field("container", &Self::container).Field("camera", &Self::camera);
  type.Field("comboEffect", &Self::comboEffect).Field("scoreEffect", &Self::scoreEffect);
  type.Field("comboEffectContainer", &Self::comboEffectContainer).Field("soundSheduler", &Self::soundSheduler);
  type.Field("uiController", &Self::uiController).Field("ingameScreen", &Self::ingameScreen);
  type.Field("background", &Self::background).Field("effects", &Self::effects).Field("offset", &Self::offset);
  type.Operation("StartGame", &Self::StartGame).Operation("Quit", &Self::Quit);
  type.Required("planet", "map", "gun", "bottle", "chest", "hero", "container", "camera");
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
  // Puffs where the hero jumps, lands, enters a cannon and is shot from it.
  run.onLaunch = [this] {
    // A jump's cloud turns with the hero, who faces along his path; a shot's lies as its gun does.
    if (run.HeroFlight() == SpaceRun::Flight::GunShot) {
      const auto& gun = static_cast<const GunSettings&>(*run.items()[run.CurrentIndex()]->gravity);
      return Effect("GunShotCloud", run.HeroPosition(), -gun.rotation());
    }
    const Vector2 v = run.HeroVelocity();
    Effect("JumpCloud1", run.HeroPosition(), std::atan2(v.y, v.x) * 57.295776f - 90);
  };
  run.onTwoJump = [this] { Effect("JumpCloud1", run.HeroPosition(), 0); };
  // Where the hero first touched the item: a cannon's cloud puffs there, not where he sits inside it.
  run.onLand = [this](int index, Vector2 at) {
    const Vector2 centre = SpaceRun::World(*run.items()[index]->gravity);
    if (run.HeroFlight() == SpaceRun::Flight::Seated)
      Effect("GunLandingCloud1", at, 0);
    else
      Effect("LandingCloud1", at, std::atan2(at.y - centre.y, at.x - centre.x) * 57.295776f + 90);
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
  run.onEnd = [this] {
    if (ingameScreen) ingameScreen->Ended();
    if (std::exchange(reported, true)) return;
    // The gameplay loop fades out and the hero cries out; a second later the end screen comes with its own tune.
    if (soundSheduler) {
      soundSheduler->StopSound("MusicGameplay", false);
      soundSheduler->PlaySound("VoiceDeath");
    }
    if (ArcadePet* pet = ingameScreen ? ingameScreen->Pet() : nullptr) pet->PetAnimationAccent(AnimationAccent::OhNo);
    CallAfter(1, [this] {
      if (soundSheduler) {
        soundSheduler->PlaySound("Window");
        soundSheduler->PlayMusic("MusicScore");
      }
      ShowGameOverScreen(this);
    });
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
  } catch (const FormatError& error) {
    Log::Warning("The route's configuration cannot be read ({}); the built-in one is used", error.what());
    configuration.reset();
  }
}

void Space::StartGame() {
  for (auto& [index, object] : gravityObjects) Destroy(object);
  for (auto& [setting, object] : bottleObjects) Destroy(object);
  gravityObjects.clear();
  bottleObjects.clear();
  if (uiController) uiController->ShowScreen("IngameScreen");
  hero->SetActive(true);
  const bool needHelp = StoredSettings::GetInt(kNeedHelp, 1) == 1;
  if (background) background->Clean();
  run.StartGame(configuration ? &*configuration : nullptr, needHelp);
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

void Space::Collision(const Weak<SceneObject>& object, Vector2 at) {
  if (!object) return;
  for (const auto& [index, each] : gravityObjects)
    if (each == object) return run.Collision(index, at);
  const BottleSettings* hit = nullptr;
  for (const auto& [bottle, each] : bottleObjects)
    if (each == object) hit = bottle;
  if (!hit) return;
  for (const auto& chain : run.items())
    for (const auto& bottle : chain->bottles)
      if (bottle.get() == hit) return run.Collision(bottle);
}

void Space::Update() {
  if (!run.InGame()) {
    // After the end the shown score still counts up to the score; the end screen keeps its normal time.
    if (run.GameEnded()) run.Tick(Time::UnscaledDelta());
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

Weak<SceneObject> Space::Make(const Settings& item) {
  const Ref<Template>* look = nullptr;
  if (item.type() == Settings::PLANET) look = item.movie_id() == "Earth7" ? &map : &planet;
  if (item.type() == Settings::GUN) look = &gun;
  if (item.type() == Settings::BOTTLE) look = item.movie_id() == "UFO" ? &chest : &bottle;
  if (!look) return nullptr;
  const Weak<SceneObject> object = Instantiate(*look, container);
  const Vector2 at = SpaceRun::World(item);
  object->SetLocalPosition({at.x, at.y, 0});
  object->SetName(fmt::format("{}[{}]", item.type(), item.movie_id()));
  if (const auto look = object->GetComponent<Item>()) look->Show(item.movie_id());
  if (item.type() == Settings::PLANET) {
    const float size = static_cast<const PlanetSettings&>(item).radius() * 2 / 50;
    object->SetLocalScale({size, size, 1});
  }
  // Planets are scaled to their size; a gun's and a bottle's circle take the radius of their setting.
  if (const auto circle = object->GetComponent<CircleCollider2D>(); circle && item.type() != Settings::PLANET)
    circle->SetRadius(item.radius() / SpaceRun::kScale);
  // Guns aim, and bottles lie along the flight that they were strung on.
  if (item.type() == Settings::GUN)
    object->SetLocalRotation(Quaternion::Euler(0, 0, -static_cast<const GunSettings&>(item).rotation()));
  if (item.type() == Settings::BOTTLE)
    object->SetLocalRotation(Quaternion::Euler(0, 0, -static_cast<const BottleSettings&>(item).rotation()));
  return object;
}

void Space::Sync() {
  const auto& chains = run.items();
  const int at = run.CurrentIndex();
  for (int k = std::max(0, at - 5); k <= std::min(static_cast<int>(chains.size()) - 1, at + 5); ++k) {
    if (!gravityObjects.contains(k)) {
      gravityObjects[k] = Make(*chains[k]->gravity);
      for (const auto& each : chains[k]->bottles)
        if (!each->hit()) bottleObjects[each.get()] = Make(*each);
    }
    if (const Weak<SceneObject>& object = gravityObjects[k]; object && chains[k]->gravity->type() == Settings::PLANET)
      object->SetLocalRotation(Quaternion::Euler(0, 0, run.PlanetAngle(k)));
  }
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
  const auto found = bottleObjects.find(hit.bottle.get());
  if (found == bottleObjects.end()) return;
  const Vector3 at = found->second ? found->second->Position() : Vector3{};
  const float turn = found->second ? found->second->LocalEulerAngles().z : 0;
  Destroy(found->second);
  bottleObjects.erase(found);
  Effect("GemTake", {at.x, at.y}, turn);
  if (scoreEffect) {
    const Weak<SceneObject> label = Instantiate(scoreEffect, container);
    label->SetPosition({at.x, at.y, at.z + 5});
    if (const auto points = label->GetComponent<ScoreEffect>()) points->SetScore(hit.points, run.SpeedGame());
    Destroy(label, 1);
  }
  if (const auto man = hero->GetComponent<HeroMan>()) man->shoot();
}

void Space::Effect(const char* name, Vector2 at, float rotation) {
  if (effects) effects->addEffect(name, {at.x, at.y, -0.2f}, rotation);
}

void Space::ShowCombo(const SpaceRun::Combo& combo) {
  if (!comboEffect || !comboEffectContainer) return;
  const Weak<SceneObject> label = Instantiate(comboEffect, comboEffectContainer);
  label->SetPosition({combo.labelAt.x, combo.labelAt.y, comboEffectContainer->Position().z});
  if (const auto shown = label->GetComponent<ComboEffect>()) shown->SetCombo(combo.combo, combo.sum, combo.mega);
  Destroy(label, 2);
}

int Space::GetScore(PlxOID) const { return run.Score(); }

}  // namespace pelluna::StarPlunder
