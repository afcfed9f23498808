#include "minigames/rainhop/LevelController.h"

#include <cmath>

#include "client/shell/loaders/LoadingScreenManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/Pointers.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::RainHop {

PELLUNA_COMPONENT(LevelController);

namespace {
constexpr float kDegrees = 0.017453292f;
}  // namespace

void LevelController::Describe(Type<LevelController>& type) {
  using Self = LevelController;
  type.Field("rock", &Self::rock).Field("lily", &Self::lily).Field("log", &Self::log).Field("flower", &Self::flower);
  type.Field("tree", &Self::tree).Field("mushroom", &Self::mushroom).Field("finish", &Self::finish);
  type.Field("checkpoint", &Self::checkpoint).Field("bee", &Self::bee).Field("raindrop", &Self::raindrop);
  type.Field("water", &Self::water).Field("waterFront", &Self::waterFront).Field("background", &Self::background);
  type.Field("frog", &Self::frog)
      .Field("feet", &Self::feet)
      .Field("arrow", &Self::arrow)
      .Field("arrowFill", &Self::arrowFill);
  type.Field("container", &Self::container).Field("camera", &Self::camera).Field("sky", &Self::sky);
  type.Field("banner", &Self::banner).Field("bannerText", &Self::bannerText);
  type.Field("popup", &Self::popup).Field("popupText", &Self::popupText);
  type.Field("finishScreen", &Self::finishScreen).Field("finishText", &Self::finishText);
  type.Field("splash", &Self::splash);
  type.Field("gameOverScreen", &Self::gameOverScreen).Field("dark", &Self::dark).Field("bonusPanel", &Self::bonusPanel);
  type.Field("scoreText", &Self::scoreText).Field("levelText", &Self::levelText).Field("livesText", &Self::livesText);
  type.Field("cashText", &Self::cashText).Field("uiController", &Self::uiController);
  type.Field("soundSheduler", &Self::soundSheduler).Field("fullfillTime", &Self::fullfillTime);
  type.Field("jumpForce", &Self::jumpForce);
  type.Operation("StartGame", &Self::StartGame).Operation("Close", &Self::Close);
  type.Required("rock", "lily", "log", "flower", "tree", "mushroom", "finish", "checkpoint", "bee", "raindrop");
  type.Required("water", "waterFront", "frog", "arrow", "container", "camera", "sky");
}

void LevelController::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  if (HasHost()) pond.random.Seed(Host().Seed());
}

void LevelController::OnCreate() {
  // In the scene the frog flies on its dynamic body and meets the pieces through the 2D physics, by its feet.
  pond.findsContacts = false;
  pond.movesFrog = false;
  pond.onImpulse = [this](Point impulse) {
    if (!body) return;
    body->Sleep();
    body->AddForce({impulse.x, impulse.y}, ForceMode2D::Impulse);
  };
  NotificationService<bool>::AddListener(LoadingScreenManager::kLoadingScreenFinished,
                                         {this, &LevelController::LoadDone});
  pond.onSound = [this](const std::string& name) {
    if (soundSheduler) soundSheduler->PlaySound(name);
  };
  pond.onStopAllSounds = [this] {
    if (soundSheduler) soundSheduler->StopAllSounds();
    CancelCall(&LevelController::PlayMusic);
  };
  pond.onLevelBuilt = [this] { Build(); };
  pond.onCheckpoint = [this](float value) {
    if (popupText) popupText->SetText(fmt::format("+{}", value));
    // A checkpoint passed while the last one fades keeps its fading.
    if (popup && !popup->IsActiveSelf()) {
      popup->SetActive(true);
      popupAlpha = 1;
    }
  };
  pond.onFinishMessage = [this](const std::string& text) {
    if (finishText) finishText->SetText(text);
    if (finishScreen) finishScreen->SetActive(true);
  };
  pond.onSplash = [this](Point at) { Splash(at); };
  pond.onLastLife = [this] {
    if (gameOverScreen) gameOverScreen->SetActive(true);
    if (banner) banner->SetActive(false);
  };
  pond.onGameOver = [this] {
    if (cashText) cashText->SetText("0");
    if (std::exchange(reported, true)) return;
    ShowGameOverScreen(this);
  };
}

void LevelController::OnDestroy() {
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  GameView::OnDestroy();
}

void LevelController::Start() {
  pond.jumpForce = jumpForce;
  // The meter starts empty, with a whole fill ahead of it.
  fullfillLeft = fullfillTime;
  // The body weighs what the pond's frog weighs and falls as it falls.
  body = feet ? feet->GetComponent<RigidBody2D>() : nullptr;
  if (body) {
    body->SetMass(Pond::kMass);
    const float g = std::abs(Physics2D::Gravity().y);
    body->SetGravityScale(g > 0 ? Pond::kGravity / g : 0);
  }
  // The meadow behind the pond and both water layers along the whole pond, made once from where the frog first
  // stands (x 1.1, y 0.2): the meadow from 2.125 left of it, the water from 3.41 left of it.
  for (int i = 0; i < 17 && background; ++i) {
    const Weak<SceneObject> tile = Instantiate(background, container);
    tile->SetLocalPosition({14.375f * i - 1.025f, 0.2f, 2});
    meadow.push_back(tile);
  }
  for (int i = 0; i < 20; ++i) {
    const Weak<SceneObject> back = Instantiate(water, container);
    back->SetLocalPosition({11.98f * i - 2.31f, 1.6f, -4});
    waterBack.push_back(back);
    const Weak<SceneObject> front = Instantiate(waterFront, container);
    front->SetLocalPosition({11.98f * i - 2.31f, 0, -8});
    waterFrontTiles.push_back(front);
  }
  // Until the first game begins nothing of the pond shows.
  ShowLayers(false);
  frog->SetActive(false);
  arrow->SetActive(false);
  for (const Weak<SceneObject>& each : {banner, popup, finishScreen, gameOverScreen, splash})
    if (each) each->SetActive(false);
  if (dark) dark->Object()->SetActive(false);
}

void LevelController::Splash(Point at) {
  if (!splash) return;
  Tween::Cancel(splash);
  splash->SetPosition({at.x, pond.waterCoverY + 0.2f, -5});
  splash->SetLocalScale({0.3f, 0.3f, 1});
  splash->SetActive(true);
  Tween::Scale(splash, {1.3f, 1.3f, 1}, 0.35f).SetEase(Ease::OutBack);
  if (const Weak<SpriteRenderer> look = splash->GetComponent<SpriteRenderer>()) {
    look->SetColor(look->GetColor().WithAlpha(1));
    Tween::Fade(look, 0, 1.4f).SetEase(Ease::InQuad).OnComplete(this, [this] {
      if (splash) splash->SetActive(false);
    });
  }
}

void LevelController::LoadDone(bool) {
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  StartGame();
}

void LevelController::StartGame() {
  if (pond.playing) return;
  reported = false;
  if (pond.firstGame)
    pond.StartGame();
  else
    pond.StartGameAgain();
  if (uiController) uiController->ShowScreen("InGameScreen");
}

void LevelController::Close() {
  arrow->SetActive(false);
  pond.GameOverLevel();
}

Weak<SceneObject> LevelController::Make(const Piece& piece) {
  const Ref<Template>* look = nullptr;
  switch (piece.kind) {
    case Piece::Rock: look = &rock; break;
    case Piece::Lily: look = &lily; break;
    case Piece::Log: look = &log; break;
    case Piece::Flower: look = &flower; break;
    case Piece::Tree: look = &tree; break;
    case Piece::Mushroom: look = &mushroom; break;
    case Piece::Finish: look = &finish; break;
    case Piece::Checkpoint: look = &checkpoint; break;
    case Piece::Bee: look = &bee; break;
  }
  const Weak<SceneObject> object = Instantiate(*look, container);
  object->SetName(piece.name);
  const float z = piece.kind == Piece::Tree         ? 0
                  : piece.kind == Piece::Checkpoint ? -2
                  : piece.kind == Piece::Bee        ? -7
                                                    : -1;
  object->SetLocalPosition({piece.x, piece.y, z});
  Fit(piece, *object, 1);
  // The house at the end of the last level is dressed for the party.
  if (piece.kind == Piece::Finish) {
    const bool last = pond.constants.levelID == 9;
    if (const Weak<SceneObject> house = object->FindChild("Look")) house->SetActive(!last);
    if (const Weak<SceneObject> house = object->FindChild("Last")) house->SetActive(last);
  }
  return object;
}

void LevelController::Fit(const Piece& piece, SceneObject& object, float scale) {
  const Weak<BoxCollider2D> box = object.GetComponent<BoxCollider2D>();
  if (!box) return;
  // A top is half a unit deep below the piece's y; a flower's area rises 2.2 above it, a bee's is a unit square.
  Vector2 size{2 * piece.halfWidth, 0.5f}, offset{0, -0.25f};
  if (piece.kind == Piece::Flower) size = {2 * piece.halfWidth, 2.2f}, offset = {0, 1.1f};
  if (piece.kind == Piece::Bee) size = {1, 1}, offset = {};
  box->SetSize(size / scale);
  box->SetOffset(offset / scale);
}

Piece* LevelController::PieceOf(const SceneObject* object) {
  for (const auto& [piece, each] : objects)
    if (each.Get() == object) return const_cast<Piece*>(piece);
  return nullptr;
}

void LevelController::Touch(const Weak<SceneObject>& object) {
  Piece* piece = PieceOf(object.Get());
  if (!piece) return;
  // The contact comes in the physics step, before the frame has taken the body's flight into the pond.
  FollowBody();
  pond.Touch(*piece);
  // A frog that has landed rests where the pond puts it.
  if (body && pond.frog.standing) body->Sleep();
}

void LevelController::FollowBody() {
  Frog& f = pond.frog;
  if (!body || !feet || !feet->IsActiveSelf() || !f.active || f.standing || !(f.position == synced)) return;
  const Vector2 at = body->Position(), v = body->Velocity();
  f.position = synced = {at.x, at.y};
  f.velocity = {v.x, v.y};
}

void LevelController::Trigger(const Weak<SceneObject>& object, bool entered) {
  if (Piece* piece = PieceOf(object.Get())) pond.Trigger(*piece, entered);
}

void LevelController::Build() {
  for (auto& [piece, object] : objects) Destroy(object);
  objects.clear();
  for (const auto& piece : pond.pieces) objects[piece.get()] = Make(*piece);
}

void LevelController::Update() {
  const float dt = paused ? 0 : Time::Delta();
  FollowBody();
  if (pond.playing && !paused) {
    Aim();
    // The look of a rain, and of its end, without the water.
    if (Input::KeyPressed(Key::Z)) pond.ShowRain(true);
    if (Input::KeyPressed(Key::X)) pond.ShowRain(false);
  }
  pond.Frame(dt);
  if (pond.playing && !wasPlaying) {
    // The play objects are back: a new level, a restart or a new game.
    bannerTime = 2;
    if (banner) banner->SetActive(true);
    if (bannerText) bannerText->SetText(fmt::format("Level {}", pond.constants.levelID + 1));
    // Opaque again, also when the last banner was still fading.
    if (bannerText) bannerText->SetAlpha(1);
    if (banner) banner->SetLocalScale({1, 1, 1});
    if (finishScreen) finishScreen->SetActive(false);
    if (gameOverScreen) gameOverScreen->SetActive(false);
    if (splash) splash->SetActive(false);
    if (popup) popup->SetActive(false);
    sky->Object()->SetActive(true);
    ShowLayers(true);
    music = "instrumental_loop_a";
    PlayMusic();
  }
  if (!pond.playing && wasPlaying) {
    for (auto& [piece, object] : objects) Destroy(object);
    objects.clear();
    for (const auto& drop : drops) Destroy(drop);
    drops.clear();
    arrow->SetActive(false);
    charging = keyAim = false;
    // The rain goes with the pond, and its sky at once: the next rain darkens a clear sky.
    sky->Object()->SetActive(false);
    ShowLayers(false);
    CancelCall(&LevelController::PlayMusic);
    if (finishScreen) finishScreen->SetActive(false);
  }
  wasPlaying = pond.playing;
  Sync();
  Rain(dt);
  ShowCounters();
}

void LevelController::ShowLayers(bool on) {
  for (const auto* layer : {&meadow, &waterBack, &waterFrontTiles})
    for (const Weak<SceneObject>& tile : *layer) tile->SetActive(on);
}

void LevelController::PlayMusic() {
  if (!soundSheduler) return;
  const Weak<AudioSource> source = soundSheduler->PlaySound(music);
  if (!source || !source->Clip()) return;
  const float length = source->Clip()->Length();
  const float v = pond.random.Value();
  music = v < 0.25f   ? "instrumental_loop_a"
          : v < 0.5f  ? "instrumental_loop_b"
          : v < 0.75f ? "instrumental_loop_c"
                      : "instrumental_loop_d";
  CallAfter(length, &LevelController::PlayMusic);
}

void LevelController::Charge(float dt) {
  if (fill < 1) {
    fullfillLeft -= dt;
    fill = std::min(1.0f, (fullfillTime - fullfillLeft) / fullfillTime);
    opaque = 0;
  } else {
    opaque += dt;
    if (opaque >= 1.2f) {
      fill = 0;
      opaque = 0;
      fullfillLeft = fullfillTime;
    }
  }
  pond.frog.fillamount = fill;
}

void LevelController::Aim() {
  Frog& f = pond.frog;
  const Weak<Camera> view = camera->GetComponent<Camera>();
  const Vector2 mouse = Input::MousePosition();
  const Vector3 world = view ? view->ScreenToWorldPoint({mouse.x, mouse.y, 10}) : Vector3{};
  const bool overUi = Pointers::IsOverInterface();
  const bool shift = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
  const bool pressed = (Input::MousePressed() && !overUi) || Input::KeyPressed(Key::Space);
  const bool released = (Input::MouseReleased() && !overUi && charging) || Input::KeyReleased(Key::Space);
  const float dt = Time::Delta();

  // Holding Shift shows the arrow while the arrow keys turn it.
  if ((Input::KeyPressed(Key::LeftShift) || Input::KeyPressed(Key::RightShift)) && !f.jumping && f.active) {
    arrow->SetActive(true);
    keyAim = true;
  }
  if (Input::KeyReleased(Key::LeftShift) || Input::KeyReleased(Key::RightShift)) {
    arrow->SetActive(false);
    keyAim = false;
  }
  if (Input::KeyHeld(Key::Left)) angle = std::min(-10.0f, angle + 40 * dt);
  if (Input::KeyHeld(Key::Right)) angle = std::max(-70.0f, angle - 40 * dt);
  if (pressed && !f.jumping && f.active) {
    if (soundSheduler) soundSheduler->PlaySound("power_up");
    upPos = downPos = false;
    if (world.x <= f.position.x)
      upPos = true;
    else if (world.y <= f.position.y)
      downPos = true;
    charging = true;
    fill = 0;
    fullfillLeft = fullfillTime;
    arrow->SetActive(true);
  }
  // A press made in the air and held through the landing charges from then on, with no arrow and no sound.
  if (!charging && !f.jumping && f.active && ((Input::MouseHeld() && !overUi) || Input::KeyHeld(Key::Space)))
    charging = true;
  // The charge aims and fills from the frame of the press on.
  const bool held = (Input::MouseHeld() && charging) || Input::KeyHeld(Key::Space);
  if (charging && held && !f.jumping) {
    if (!Input::KeyHeld(Key::Space) && !shift) {
      const bool rightAbove = world.x >= f.position.x && world.y >= f.position.y;
      if (upPos) {
        angle = -10;
        if (rightAbove) upPos = false;
      } else if (downPos) {
        angle = -70;
        if (rightAbove) downPos = false;
      } else {
        // The angle from straight up, either way: a pointer up and to the left aims as far up to the right.
        const float a = std::atan2(std::abs(world.x - f.position.x), world.y - f.position.y) / kDegrees;
        angle = -a;
        if (a < 10) angle = -10, upPos = true;
        if (a > 70) angle = -70, downPos = true;
      }
    }
    // While Shift turns the aim with the arrow keys, only the space key charges.
    if (!shift || Input::KeyHeld(Key::Space)) Charge(dt);
  }
  if (released && charging) {
    if (soundSheduler) soundSheduler->StopSound("power_up");
    charging = upPos = downPos = false;
    arrow->SetActive(false);
    if (f.canJump) {
      const float rad = -angle * kDegrees;
      pond.Jump({f.position.x + std::sin(rad), f.position.y + std::cos(rad)});
    }
    fill = opaque = 0;
    fullfillLeft = fullfillTime;
  }
  if ((Input::KeyPressed(Key::Right) || Input::KeyPressed(Key::Up)) && !shift && !Input::KeyHeld(Key::Space) &&
      !f.jumping && f.active)
    pond.SimpleJump();
}

void LevelController::Sync() {
  const Frog& f = pond.frog;
  frog->SetActive(pond.playing && f.active);
  if (f.active) {
    frog->SetPosition({f.position.x, f.position.y, -3});
    // A frog knocked by a flower tumbles; one at the finish hops for joy.
    tumble = f.state == FrogState::Fall ? tumble + 540 * Time::Delta() : 0;
    const float tilt = f.state == FrogState::Fall ? tumble
                       : f.jumping                ? std::clamp(f.velocity.y * 4, -30.0f, 30.0f)
                                                  : 0;
    frog->SetLocalRotation(Quaternion::Euler(0, 0, tilt));
    const float stretch = f.state == FrogState::Finish ? 1 + 0.12f * std::abs(std::sin(Time::Now() * 9))
                          : f.jumping                  ? 1.1f
                                                       : 1;
    frog->SetLocalScale({1 / stretch, stretch, 1});
  }
  if (feet) {
    const Vector3 at{f.position.x, f.position.y, -3};
    // A frog put back at its respawn point, or on a new level, is there at once: it has not swept the pond on the way.
    const Vector3 moved = at - feet->Position();
    if (moved.x * moved.x + moved.y * moved.y > 1) feet->SetActive(false);
    // In flight the body is where the frog is; the pond moves a frog that stands, rides a log or a rising pad, or
    // starts again, and the body goes with it.
    if (f.active && moved.x * moved.x + moved.y * moved.y > 1e-8f) {
      feet->SetPosition(at);
      if (body && !f.standing) body->SetVelocity({f.velocity.x, f.velocity.y});
    }
    if (body && f.active && f.standing) body->Sleep();
    synced = f.position;
    feet->SetActive(pond.playing && f.active);
  }
  if (charging || keyAim) {
    arrow->SetPosition({f.position.x, f.position.y, -4});
    arrow->SetLocalRotation(Quaternion::Euler(0, 0, angle));
    if (arrowFill) arrowFill->SetLocalScale({1, std::max(0.02f, fill), 1});
    if (const Weak<SpriteRenderer> look = arrowFill ? arrowFill->FindInChildren<SpriteRenderer>() : nullptr)
      look->SetColor(fill >= 1 ? Color{1, 0.3f + 0.5f * (1 - std::min(opaque, 1.0f)), 0.2f} : Color{0.5f, 0.9f, 0.3f});
  }
  for (const auto& piece : pond.pieces) {
    auto found = objects.find(piece.get());
    if (found == objects.end()) {
      objects[piece.get()] = Make(*piece);  // a bee
      continue;
    }
    const Weak<SceneObject>& object = found->second;
    if (!object) continue;
    if (piece->gone || (piece->kind == Piece::Mushroom && piece->stage >= 3)) {
      Destroy(object);
      continue;
    }
    object->SetLocalPosition({piece->x, piece->y, object->LocalPosition().z});
    // A pad or a log that the frog has stood on keeps a wilted look, and fades as it sinks.
    if (piece->kind == Piece::Lily || piece->kind == Piece::Log)
      if (const Weak<SpriteRenderer> look = object->GetComponent<SpriteRenderer>())
        look->SetColor(
            (piece->touched ? Color{0.9f, 0.9f, 0.62f} : Color::White()).WithAlpha(std::max(0.0f, piece->health)));
    if (piece->kind == Piece::Mushroom) {
      const float size = 1 - 0.2f * piece->stage;
      object->SetLocalScale({size, size, 1});
      Fit(*piece, *object, size);
    }
  }
  for (const auto& tile : waterBack) tile->SetLocalPosition({tile->LocalPosition().x, pond.waterCoverY + 1.6f, -4});
  for (const auto& tile : waterFrontTiles) tile->SetLocalPosition({tile->LocalPosition().x, pond.waterCoverY, -8});
  // The camera follows the frog sideways only.
  const Vector3 at = camera->Position();
  camera->SetPosition({(f.active ? f.position.x : at.x - 3.5f) + 3.5f, at.y, at.z});
}

void LevelController::Rain(float dt) {
  // The dark sky follows the rain's look, and clears after it.
  if (pond.rainStarted || sky->IsDarkscreenActive()) sky->BlackoutSwitcher(pond.rainStarted);
  if (pond.playing && pond.rainStarted && pond.rainWait <= 0) {
    const float x = pond.frog.position.x;
    for (int i = 0; i < 2; ++i) {
      const Weak<SceneObject> drop = Instantiate(raindrop, container);
      drop->SetLocalPosition({pond.random.Range(x - 4.5f, x + 40), 8 + 3 * pond.random.Value(), -2});
      drops.push_back(drop);
    }
  }
  std::erase_if(drops, [&](const Weak<SceneObject>& drop) {
    if (!drop) return true;
    const Vector3 p = drop->LocalPosition();
    if (p.y < -3) {
      Destroy(drop);
      return true;
    }
    drop->SetLocalPosition({p.x - 2 * dt, p.y - 6 * dt, p.z});
    return false;
  });
  // The overlay of a level change or a restart.
  if (dark) {
    dark->Object()->SetActive(pond.darkOn);
    if (pond.darkOn) dark->SetAlpha(std::min(1.0f, pond.darkTime));
  }
}

void LevelController::ShowCounters() {
  const float dt = Time::Delta();
  if (scoreText) scoreText->SetText(fmt::format("Score {}", pond.score));
  // The level is shown as each level begins; the end of a game takes the pond back to the first without showing it.
  if (levelText && pond.playing) levelText->SetText(fmt::format("Level {}", pond.constants.levelID + 1));
  if (livesText) livesText->SetText(pond.livesShown);
  if (cashText && !pond.gameOver) cashText->SetText(pond.vedoVuru);
  if (bonusPanel) bonusPanel->SetFill(pond.bonusFill);
  if (banner && banner->IsActiveSelf()) {
    if (bannerTime > 0) {
      bannerTime -= dt;
    } else if (bannerText) {
      const float alpha = bannerText->GetColor().a - 0.5f * dt;
      bannerText->SetAlpha(alpha);
      if (alpha <= 0) {
        banner->SetActive(false);
        bannerText->SetAlpha(1);
      }
    }
  }
  if (popup && popup->IsActiveSelf() && popupText) {
    popupAlpha -= 0.5f * dt;
    popupText->SetAlpha(std::max(0.0f, popupAlpha));
    if (popupAlpha <= 0) {
      popupAlpha = 1;
      popupText->SetAlpha(1);
      popup->SetActive(false);
    }
  }
}

int LevelController::GetScore(PlxOID) const { return pond.score; }

}  // namespace pelluna::RainHop
