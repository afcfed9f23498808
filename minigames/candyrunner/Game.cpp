/*
 * Puts a CandyRun on screen: the run holds the rules and the items, and this view supplies its
 * input, physics queries and time, and draws the result. The constructor wires the run's
 * callbacks; StartGame loads tuning and pieces, starts the run and then the backdrop. From then on
 * Update feeds presses and frames, PhysicsStep feeds the physics steps, and Sync copies the run's
 * state onto the scene. Two maps tie the sides together, objects from item id to scene object and
 * ids back, and they must change together. At the end EndGame clears the scene and reports the
 * score.
 */
#include "minigames/candyrunner/Game.h"

#include <cmath>
#include <numbers>

#include "client/shell/loaders/LoadingScreenManager.h"
#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StepSmoothing.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/Pointers.h"
#include "minigames/candyrunner/CandyDieEffect.h"
#include "minigames/candyrunner/Constant.h"
#include "minigames/frame/ArcadePet.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::SweetDash {

PELLUNA_COMPONENT(Game);

namespace {

// Tints of the three picture variants of a piece, and of the three candies.
const Color kVariants[3] = {Color(1, 1, 1), Color(1, 0.85f, 0.95f), Color(0.85f, 0.95f, 1)};
const Color kCandies[3] = {Color(1, 0.45f, 0.6f), Color(0.5f, 0.8f, 1), Color(0.6f, 0.9f, 0.4f)};
const char* const kWords[4] = {"Sweet!", "Yummy!", "Delicious!", "Sugar rush!"};
// Canvas units between a praise word and the edge of the screen.
constexpr float kWordMargin = 12;

}  // namespace

void Game::Describe(Type<Game>& type) {
  using Self = Game;
  type.Field("ground", &Self::ground)
      .Field("secondGround", &Self::secondGround)
      .Field("change", &Self::change)
      .Field("platform", &Self::platform);
  type.Field("candy", &Self::candy).Field("star", &Self::star).Field("spike", &Self::spike);
  type.Field("bird", &Self::bird).Field("mouse", &Self::mouse).Field("sand", &Self::sand);
  type.Field("springboard", &Self::springboard).Field("magnet", &Self::magnet).Field("dino", &Self::dino);
  type.Field("sign", &Self::sign).Field("burst", &Self::burst).Field("kickCloudPrefab", &Self::kickCloudPrefab);
  type.Field("hero", &Self::hero).Field("helmet", &Self::helmet).Field("magnetArms", &Self::magnetArms);
  type.Field("magnetGlow", &Self::magnetGlow).Field("help", &Self::help).Field("container", &Self::container);
  type.Field("camera", &Self::camera).Field("menu", &Self::menu).Field("hud", &Self::hud);
  type.Field("distance", &Self::distance).Field("score", &Self::score).Field("cash", &Self::cash);
  type.Field("lives", &Self::lives).Field("praise", &Self::praise).Field("speedBar", &Self::speedBar);
  type.Field("greenColor", &Self::greenColor)
      .Field("yellowColor", &Self::yellowColor)
      .Field("redColor", &Self::redColor);
  type.Field("soundSheduler", &Self::soundSheduler);
  type.Field("settings", &Self::settings).Field("levels", &Self::levels).Field("spawnPoints", &Self::spawnPoints);
  type.Field("background", &Self::background).Field("pictures", &Self::pictures);
  type.Operation("StartGame", &Self::StartGame).Operation("Quit", &Self::Quit);
  type.Required("ground", "change", "platform", "candy", "star", "spike", "bird", "mouse", "sand", "springboard",
                "magnet", "dino", "sign", "burst", "kickCloudPrefab", "hero", "container", "camera");
}

Game::Game() {
  // In the scene the hero meets the shown objects through queries of the 2D physics, which see this frame's moves.
  run.triggerSweep = [this](Vector2 centre, Vector2 half) {
    std::vector<Item*> found;
    // OverlapBox takes the full size, hence half * 2. A collider that belongs to none of the run's
    // items maps to null in ItemOf and is skipped.
    for (const Weak<Collider2D>& each : Physics2D::OverlapBox(centre, half * 2))
      if (Item* item = each ? ItemOf(each->Object().Get()) : nullptr) found.push_back(item);
    return found;
  };
  run.groundProbe = [this](Vector2 centre, Vector2 half) {
    for (const Weak<Collider2D>& each : Physics2D::OverlapBox(centre, half * 2))
      if (const Item* item = each ? ItemOf(each->Object().Get()) : nullptr; item && item->IsGround()) return true;
    return false;
  };
  run.footRay = [this](Vector2 from, float length) { return Ray(from, Vector2::Down(), length); };
  run.headRay = [this](Vector2 from, float length) { return Ray(from, Vector2::Up(), length); };
  run.onSound = [this](const std::string& name) {
    if (soundSheduler) soundSheduler->PlaySound(name);
  };
  run.onMusic = [this](const std::string& name) {
    if (soundSheduler) soundSheduler->PlayMusic(name);
  };
  run.onStop = [this](const std::string& name, bool continueOnSoundEnable) {
    if (soundSheduler) soundSheduler->StopSound(name, continueOnSoundEnable);
  };
  run.onAdded = [this](const Item& item) { Show(item); };
  run.onRemoved = [this](int id) { Forget(id); };
  run.onWord = [this](int word) { Tell(kWords[std::clamp(word, 0, 3)]); };
  run.onBanner = [this](const std::string& banner) { Tell(banner == "Dino" ? "Dino helmet!" : "Magnet!"); };
  run.onBurst = [this](Vector2 at, int index) {
    const Weak<SceneObject> effect = Instantiate(burst, container);
    effect->SetPosition({at.x, at.y, -0.2f});
    effect->SetName("burst");
    effect->SetActive(true);
    if (const auto die = effect->GetComponent<CandyDieEffect>())
      die->PlayAnimation(index);
    else
      Destroy(effect, 2);
  };
  run.onKickCloud = [this](Vector2 at) {
    const Weak<SceneObject> effect = Instantiate(kickCloudPrefab, container);
    effect->SetPosition({at.x, at.y, -0.2f});
    effect->SetName("kickCloud");
    effect->SetActive(true);
    Destroy(effect, 1);
  };
  run.onPet = [this](int accent) {
    if (!arcadePet) return;
    // Positive has a reaction of its own; other values are passed on as an AnimationAccent, so the
    // run's numbers must agree with that enum.
    if (accent == CandyRun::Positive)
      arcadePet->PetPositiveReaction();
    else
      arcadePet->PetAnimationAccent(static_cast<AnimationAccent>(accent));
  };
  run.onBackground = [this](const std::string& id) { fon.ChangeFon(id); };
  run.onEnd = [this] { EndGame(); };
  // Makes a piece of the backdrop and answers with its size in layer units. A picture, layer or
  // sprite that is missing answers with a zero size.
  fon.onPlace = [this](int id, Fon::Layer layer, const std::string& name, Vector2 at) -> Vector2 {
    const Weak<SceneObject> picture = pictures ? pictures->FindChild(name) : nullptr;
    if (!picture || !layers[layer]) return {};
    const Weak<SceneObject> copy = Instantiate(picture, layers[layer]);
    copy->SetActive(true);
    copy->SetLocalPosition({at.x, at.y, 0});
    // Stored before the sprite is looked up, so that onRemove can destroy the copy even when it
    // has no sprite.
    fonObjects[id] = copy;
    const Weak<SpriteRenderer> sprite = copy->GetComponent<SpriteRenderer>();
    if (!sprite) return {};
    // Local bounds leave out the scale, so it is multiplied in: an extent of 1.5 at scale 2 gives
    // a width of 6.
    const Bounds bounds = sprite->LocalBounds();
    const Vector3 scale = copy->LocalScale();
    return {bounds.extents.x * 2 * scale.x, bounds.extents.y * 2 * scale.y};
  };
  fon.onRemove = [this](int id) {
    const auto found = fonObjects.find(id);
    if (found == fonObjects.end()) return;
    Destroy(found->second);
    fonObjects.erase(found);
  };
  fon.onSky = [this](const std::string& name) {
    // At most two skies are kept: the one fading out gives way at once, and the current one takes
    // its part while the new one is made.
    if (oldSky) Destroy(oldSky);
    oldSky = sky;
    const Weak<SceneObject> picture = pictures ? pictures->FindChild(name) : nullptr;
    if (!picture || !background) return;
    sky = Instantiate(picture, background);
    sky->SetActive(true);
    sky->SetLocalPosition({0, 0, 8});
    // A new set's sky takes the place and the size of the one it replaces.
    if (oldSky) {
      sky->SetLocalScale(oldSky->LocalScale());
      const Vector3 at = oldSky->LocalPosition();
      sky->SetLocalPosition({at.x, at.y, 8});
      return;
    }
    const Weak<Camera> lens = camera->GetComponent<Camera>();
    const Weak<SpriteRenderer> sprite = sky->GetComponent<SpriteRenderer>();
    if (lens && sprite) {
      // The sky covers one and a half screen widths.
      const float width = 1.5f * 2 * run.camera.size * lens->Aspect();
      // With a camera size of 5 and an aspect of 2, width is 30; a sprite with an extent of 7.5 is
      // 15 wide, so k is 2. The floor of 0.01 prevents a division by zero.
      const float k = width / std::max(0.01f, sprite->LocalBounds().extents.x * 2);
      sky->SetLocalScale({k, k, 1});
    }
  };
}

void Game::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  if (HasHost()) {
    run.random.Seed(Host().Seed());
    // The words' places have their own draws, so that showing them leaves the run as it is.
    words.Seed(Host().Seed());
  }
}

void Game::OnCreate() {
  // The names stand in the order of Fon::Layer, whose values index layers later on; reordering one
  // alone would put pieces on the wrong layer.
  static const char* const kLayerNames[Fon::kLayers] = {"Front", "FrontClouds", "Back", "BackClouds"};
  for (int layer = 0; layer < Fon::kLayers; ++layer)
    if (background) layers[layer] = background->FindChild(kLayerNames[layer]);
  if (menu) menu->SetActive(true);
  NotificationService<bool>::AddListener(LoadingScreenManager::kLoadingScreenFinished, {this, &Game::LoadDone});
}

void Game::OnDestroy() {
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  GameView::OnDestroy();
}

void Game::LoadDone(bool) { StartGame(); }

void Game::StartGame() {
  // The menu's button and the loading screen's news each start the run; whichever comes first does.
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  // Objects from a run before this one are removed together with both maps, so no id of the new
  // run can find an old object.
  for (auto& [id, object] : objects) Destroy(object);
  objects.clear();
  ids.clear();
  started = true;
  reported = false;
  if (menu) menu->SetActive(false);
  if (hud) hud->SetActive(true);
  hero->SetActive(true);
  if (!arcadePet) arcadePet = hero->AddComponent<ArcadePet>();
  if (const Weak<Camera> lens = camera->GetComponent<Camera>()) run.camera.aspect = lens->Aspect();
  // A distance sign looks for the ground under it within the collider of its template.
  if (const Weak<BoxCollider2D> footprint = sign->GetComponent<BoxCollider2D>()) {
    // The collider's size and offset are in the template's own units, so the root's scale is
    // applied: a size of 2 at scale 0.5 becomes 1 unit.
    const Vector3 scale = sign->Root()->LocalScale();
    run.signColliderSize = {footprint->Size().x * scale.x, footprint->Size().y * scale.y};
    run.signColliderOffset = {footprint->Offset().x * scale.x, footprint->Offset().y * scale.y};
  }
  // The order counts here. The run needs its tuning and pieces before it starts; the backdrop
  // draws its seed from the run's generator and its start from the run's camera; Sync and ShowFon
  // then draw what both have set up.
  WorldInit();
  run.StartGame();
  fon.random.Seed(run.random.Next());
  fon.StartGame(run.camera.position, run.camera.Left() - run.camera.Width() / 4);
  Sync();
  ShowFon();
  // The new run is drawn where it begins, not swept to from where the last one ended.
  for (const Weak<SceneObject>& smoothed : {hero, camera, layers[0], layers[1], layers[2], layers[3]})
    if (const Weak<StepSmoothing> smoothing = smoothed ? smoothed->GetComponent<StepSmoothing>() : nullptr)
      smoothing->Snap();
  // The counters show the new run at once, not the colours and counts that the scene or the last run left.
  ShowCounters();
  if (soundSheduler) {
    soundSheduler->PlayMusic("MusicGameplay");
    soundSheduler->PlaySound("SoundButton");
  }
}

void Game::WorldInit() {
  // Include finds the tuning on an inactive object too. Only the Tuning part is copied, so a
  // change to the component while a run goes on shows from the next start.
  if (const Weak<Constant> tuning = FindInScene<Constant>(Inactive::Include))
    run.constant = static_cast<const Tuning&>(*tuning);
  else
    Log::Error("The candy runner's scene holds no tuning; it runs on the initial values");
  if (!settings || !levels || !spawnPoints) {
    Log::Error("The candy runner's level resources are missing; it runs on its own pieces");
    run.Use(Resources::BuiltIn());
    return;
  }
  try {
    // If Load throws, pieces is not assigned, and the run gets the built-in pieces instead of a
    // half-read set.
    pieces = Resources::Load(settings->Text(), levels->Text(), spawnPoints->Text());
    run.Use(pieces);
  } catch (const Error& error) {
    Log::Error("The candy runner's level resources do not read ({}); it runs on its own pieces", error.what());
    run.Use(Resources::BuiltIn());
  }
}

void Game::Quit() {
  if (!started) return;
  run.EndGame(true);
}

void Game::EndGame() {
  if (soundSheduler) soundSheduler->StopSound("MusicGameplay", false);
  for (auto& [id, object] : objects) Destroy(object);
  objects.clear();
  ids.clear();
  fon.EndGame();
  if (sky) Destroy(sky);
  if (oldSky) Destroy(oldSky);
  // The clearing above runs on every call, but the end screen is shown once a run: reported is set
  // here and goes back to false in StartGame. This view is passed as the score, so the run must
  // keep its points after its end.
  if (std::exchange(reported, true)) return;
  ShowGameOverScreen(this);
}

void Game::Forget(int id) {
  const auto found = objects.find(id);
  if (found == objects.end()) return;
  ids.erase(found->second.Get());
  Destroy(found->second);
  objects.erase(found);
}

// Finds the item in two steps, from object to id and from id to the run's list, so that an object
// whose item the run has dropped gives null and not a stale pointer. The second step walks the
// list until it meets the id.
Item* Game::ItemOf(const SceneObject* object) {
  const auto found = ids.find(object);
  if (found == ids.end()) return nullptr;
  for (const auto& item : run.Items())
    if (item->id == found->second) return item.get();
  return nullptr;
}

// Gives the first ground hit in the order of the query's results, so candies, enemies and the like
// do not stop the ray. Only the height of the hit is returned; without ground the item is null and
// the height 0.
CandyRun::RayHit Game::Ray(Vector2 from, Vector2 direction, float length) {
  for (const RayHit2D& hit : Physics2D::RaycastAll(from, direction, length, {QueryFilter2D::kRayLayers, false}))
    if (Item* item = ItemOf(hit.object.Get()); item && item->IsGround()) return {item, hit.point.y};
  return {nullptr, 0};
}

void Game::Update() {
  // A word or banner goes at its time, also when the run has ended behind it.
  if (praise && praiseTime > 0 && (praiseTime -= Time::Delta()) <= 0) praise->Object()->SetActive(false);
  if (!started || run.Ended()) return;
  // A press on the counters or the buttons is no jump.
  const bool pointer = !Pointers::IsOverInterface();
  // A finger on the screen presses in every frame that it stays there; the run takes only the first of a jump.
  const std::optional<TouchPhase> finger =
      Input::TouchCount() > 0 ? std::optional(Input::GetTouch(0).phase) : std::nullopt;
  const bool touching =
      finger && (*finger == TouchPhase::Began || *finger == TouchPhase::Moved || *finger == TouchPhase::Stationary);
  // Touch and mouse count only off the interface, while the space key works anywhere. Input goes
  // in before Frame, so the run knows of a press when it works out this frame.
  if ((pointer && (touching || Input::MousePressed())) || Input::KeyPressed(Key::Space)) run.Press();
  if ((pointer && (finger == TouchPhase::Ended || Input::MouseReleased())) || Input::KeyReleased(Key::Space))
    run.Release();
  if (const Weak<Camera> lens = camera->GetComponent<Camera>()) run.camera.aspect = lens->Aspect();
  run.Frame(Time::Delta());
  // Frame may end the run and so call EndGame, which destroys the objects; there is nothing left
  // to draw then.
  if (run.Ended()) return;
  Sync();
  ShowFon();
  ShowCounters();
}

// The hero runs, jumps, lands and touches things in the physics steps, as fast on every screen.
void Game::PhysicsStep() {
  if (!started || run.Ended()) return;
  run.Step(Time::Delta());
}

void Game::ShowFon() {
  const Vector2 at = run.camera.position;
  fon.Update(at, run.camera.Left(), run.camera.Left() + run.camera.Width(), Time::Delta());
  for (int layer = 0; layer < Fon::kLayers; ++layer) {
    if (!layers[layer]) continue;
    const Vector2 offset = Fon::LayerOffset(static_cast<Fon::Layer>(layer), at);
    const float z = layers[layer]->LocalPosition().z;
    layers[layer]->SetLocalPosition({offset.x, offset.y, z});
    // A piece is stored by its left edge and drawn by its centre: local.x 4 and width 6 place it
    // at 7.
    for (const Fon::Piece& piece : fon.pieces[layer])
      if (const auto found = fonObjects.find(piece.id); found != fonObjects.end() && found->second)
        found->second->SetLocalPosition({piece.local.x + piece.width / 2, piece.local.y, 0});
  }
  if (oldSky) {
    // The old sky stands at 7.9, just in front of the new one at 8, so its falling alpha uncovers
    // the new one.
    if (fon.oldSkyAlpha <= 0) {
      Destroy(oldSky);
    } else if (const Weak<SpriteRenderer> sprite = oldSky->GetComponent<SpriteRenderer>()) {
      sprite->SetColor(Color(1, 1, 1, fon.oldSkyAlpha));
      const Vector3 p = oldSky->LocalPosition();
      oldSky->SetLocalPosition({p.x, p.y, 7.9f});
    }
  }
}

const Ref<Template>* Game::LookOf(const Item& item) const {
  switch (item.kind) {
    case Kind::Ground:
      // A ground item without width gets no look, so Show makes no object for it.
      if (item.half.x <= 0) return nullptr;
      // Tested first, so a picture containing ChangeGround uses change whatever its prefix. The
      // ground of the second background falls back to ground when secondGround is unbound.
      if (item.picture.find("ChangeGround") != std::string::npos) return &change;
      return item.picture.starts_with(run.constant.SECOND_BACKGROUND_ID) && secondGround ? &secondGround : &ground;
    case Kind::Platform: return &platform;
    case Kind::Sand: return &sand;
    case Kind::Springboard: return &springboard;
    case Kind::Candy: return item.big ? &star : &candy;
    case Kind::Bonus: return item.bonusType == CandyRun::MAGNET ? &magnet : &dino;
    case Kind::Spike: return &spike;
    case Kind::Bird: return &bird;
    case Kind::Mouse: return &mouse;
    case Kind::Sign: return &sign;
  }
  return nullptr;
}

void Game::Show(const Item& item) {
  const Ref<Template>* look = LookOf(item);
  if (!look || !*look) return;
  const Weak<SceneObject> object = Instantiate(*look, container);
  object->SetName(fmt::format("{}[{}]", item.picture, item.id));
  // Items are measured from the centre, so a half of 0.5 by 0.25 becomes a scale of 1 by 0.5; the
  // templates are thus taken to be one unit in size.
  object->SetLocalScale({item.half.x * 2, item.half.y * 2, 1});
  object->SetLocalRotation(Quaternion::Euler(0, 0, item.angle));
  if (const Weak<SpriteRenderer> sprite = object->GetComponent<SpriteRenderer>()) {
    if (item.kind == Kind::Candy && !item.big) sprite->SetColor(kCandies[std::clamp(item.spriteIndex, 0, 2)]);
    // A platform's picture needs at least three characters: the third is its variant, counted from
    // 1, so '2' gives tint 1. The clamp keeps other characters within the table.
    if (item.kind == Kind::Platform) sprite->SetColor(kVariants[std::clamp(item.picture[2] - '1', 0, 2)]);
    if (item.kind == Kind::Spike) sprite->SetColor(kVariants[std::clamp(item.spriteIndex, 0, 2)]);
  }
  // The faces of a sign are its children, named after its pictures: this sign's own shows, and the others do not.
  if (item.kind == Kind::Sign)
    for (const Weak<SceneObject>& face : object->Children()) face->SetActive(face->Name() == item.picture);
  // Every face that can show a distance has a text of its own: each is given it, and the sign's own face shows.
  if (item.kind == Kind::Sign && item.distance >= 0)
    for (const Weak<Label>& text : object->FindAllInChildren<Label>(Inactive::Include))
      text->SetText(fmt::format("{} m", item.distance));
  objects[item.id] = object;
  // Both directions are recorded together; without the entry in ids the physics queries would not
  // see this item.
  ids[object.Get()] = item.id;
  // The camera stands at z -10, so a smaller z is nearer: ground behind at 0.1, candies and
  // bonuses in front at -0.1, the rest between them at 0.
  const float z = item.IsGround() ? 0.1f : item.kind == Kind::Candy || item.kind == Kind::Bonus ? -0.1f : 0;
  object->SetPosition({item.position.x, item.position.y, z});
}

void Game::Sync() {
  for (const auto& item : run.Items()) {
    const auto found = objects.find(item->id);
    // Items without an object, such as ground without width, are passed over.
    if (found == objects.end() || !found->second) continue;
    SceneObject& object = *found->second;
    if (object.IsActiveSelf() != item->shown) object.SetActive(item->shown);
    // These kinds follow the run's positions each frame; the others stay where Show put them. The
    // z set there is kept.
    if (item->kind == Kind::Candy || item->kind == Kind::Bird || item->kind == Kind::Mouse) {
      const Vector3 at = object.Position();
      object.SetPosition({item->position.x, item->position.y, at.z});
    }
    // A mouse stands on its feet, so a trampled one is pressed flat where it stood; the others turn over.
    if (item->kind == Kind::Mouse)
      object.SetLocalScale(
          {item->half.x * 2 * (item->towardLeft ? 1 : -1), item->half.y * 2 * (item->killed ? 0.35f : 1), 1});
    else if (item->killed && item->IsEnemy())
      object.SetLocalRotation(Quaternion::Euler(0, 0, 180));
  }
  const float lean = run.state == CandyRun::DEAD ? -80.0f : run.state == CandyRun::JUMP ? 10.0f : 0;
  float lift = CandyRun::kTriggerCentre.y;
  if (const Weak<SpriteRenderer> look = hero->GetComponent<SpriteRenderer>()) {
    // A hurt hero flushes red for a moment, and a bite makes him bob.
    look->SetColor(run.damage ? Color(1, 0.55f, 0.55f) : Color(1, 1, 1));
    // A collapsed one lies with his side on the ground.
    if (run.state == CandyRun::DEAD) {
      const Vector3 half = look->LocalBounds().extents;
      const float turn = lean * std::numbers::pi_v<float> / 180;
      // This is half the height of the tilted box. Half extents of 0.5 by 1 at 80 degrees give
      // about 0.67, so the centre lies that far above run.hero.y and the lowest corner touches it.
      lift = half.x * std::abs(std::sin(turn)) + half.y * std::abs(std::cos(turn));
    }
  }
  hero->SetPosition({run.hero.x + CandyRun::kTriggerCentre.x, run.hero.y + lift, -0.1f});
  hero->SetLocalRotation(Quaternion::Euler(0, 0, lean));
  hero->SetLocalScale({1, run.eat ? 1.06f : 1, 1});
  if (helmet) {
    helmet->SetActive(run.dinoBonus);
    // In its last two seconds the helmet pulses and blinks.
    helmet->SetLocalScale({run.helmetScale, run.helmetScale, 1});
    if (const Weak<SpriteRenderer> look = helmet->GetComponent<SpriteRenderer>())
      look->SetColor(Color(1, 1, 1, run.helmetAlpha));
  }
  if (magnetArms) magnetArms->SetActive(run.magnetBonus);
  if (magnetGlow) magnetGlow->SetActive(run.magnetBonus);
  if (help) help->SetActive(run.helpShown);
  camera->SetPosition({run.camera.position.x, run.camera.position.y, -10});
  if (const Weak<Camera> lens = camera->GetComponent<Camera>()) lens->orthographicSize = run.camera.size;
}

void Game::Tell(const String& text) {
  if (!praise) return;
  praise->SetText(text);
  // Words and banners come up three quarters across the screen and half-way up, up to two units off either way.
  const Weak<UiRect> rect = praise->Object()->GetComponent<UiRect>();
  const Weak<SceneObject> parent = praise->Object()->Parent();
  const Weak<UiRect> screen = parent ? parent->GetComponent<UiRect>() : nullptr;
  if (rect && screen) {
    // Canvas units for one world unit: a screen 1000 high over a view 10 high gives 100, so a draw
    // of 1.5 moves the text by 150.
    const float perUnit = screen->Height() / run.camera.Height();
    const float r1 = words.Range(-2.0f, 2.0f), r2 = words.Range(-2.0f, 2.0f);
    rect->SetAnchors({0.75f, 0.5f}, {0.75f, 0.5f});
    Vector2 at = Vector2{r1, r2} * perUnit;
    // A long word far to the right on a squarer screen comes back in, to be read whole.
    const float room = 0.25f * screen->Width() - praise->InkArea().width / 2 - kWordMargin;
    // From the anchor at 0.75 a quarter of the width is left: a screen 1600 wide and a text of 300
    // leave 400 - 150 - 12 = 238, and a larger offset is cut to that. The text must be set before
    // InkArea measures it.
    at.x = std::min(at.x, room);
    rect->SetAnchoredPosition(at);
  }
  praise->Object()->SetActive(true);
  // Update counts these 1.2 seconds down; a newer word starts them afresh.
  praiseTime = 1.2f;
}

void Game::ShowCounters() {
  const float value = run.GetSpeed();
  if (speedBar) {
    speedBar->SetFill(value);
    // The limits belong to the lower colour: 0.7 is still yellow and 0.3 still red.
    speedBar->SetColor(value > 0.7f ? greenColor : value > 0.3f ? yellowColor : redColor);
  }
  if (distance) distance->SetText(fmt::format("Dist: {} m", std::max(0, run.HeroDistance())));
  if (score) score->SetText(fmt::format("Score: {}", run.GetPoints()));
  if (cash) cash->SetText(CalculateCashForPoints(run.GetPoints()));
  // Below one life the label keeps its last count.
  if (lives && run.GetLives() >= 1) lives->SetText(run.GetLives());
}

int Game::GetScore(PlxOID) const { return run.GetPoints(); }

}  // namespace pelluna::SweetDash
