/*
 * Joins the `climb` model to the scene. StartGame rebuilds the level, the rocket and the camera's
 * starting place. Update then hands the rocket's positions to `climb` and applies the frame it
 * returns to the texts, background, sky and camera, and last to a loss or a win. Taps and
 * collectibles also go through `climb`, and a boost it grants is passed on to the rocket. Loss and
 * win both freeze the rocket and lead through a delay to GameEnded, which shares the `reported`
 * flag with LeaveGame so that one game is reported once.
 */
#include "minigames/rocket/GameMain.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/rocket/Pieces.h"
#include "protocol/model/PlxOID.h"
#include "world/characters/pets/PetBaseController.h"

namespace pelluna::Zoomjet {

PELLUNA_COMPONENT(GameMain);

void GameMain::Describe(Type<GameMain>& type) {
  using Self = GameMain;
  type.Field("scoreField", &Self::scoreField).Field("pibbcashField", &Self::pibbcashField);
  type.Field("boostFuelField", &Self::boostFuelField).Field("TapToLaunch", &Self::TapToLaunch);
  type.Field("MultiplierIndicator", &Self::MultiplierIndicator).Field("GameLevel", &Self::GameLevel);
  type.Field("Background", &Self::Background).Field("parallaxLayer", &Self::parallaxLayer);
  type.Field("NormalPlatformPrefab", &Self::NormalPlatformPrefab);
  type.Field("BreakPlatformPrefab", &Self::BreakPlatformPrefab);
  type.Field("LeftRightPlatformPrefab", &Self::LeftRightPlatformPrefab);
  type.Field("UpDownPlatformPrefab", &Self::UpDownPlatformPrefab);
  type.Field("ObstaclePlatformPrefab", &Self::ObstaclePlatformPrefab);
  type.Field("StormCloudPlatformPrefab", &Self::StormCloudPlatformPrefab);
  type.Field("BalloonPlatformPrefab", &Self::BalloonPlatformPrefab);
  type.Field("boostFuelPrefab", &Self::boostFuelPrefab).Field("boostNowPrefab", &Self::boostNowPrefab);
  type.Field("doubleScorePrefab", &Self::doubleScorePrefab).Field("playerPrefab", &Self::playerPrefab);
  type.Field("PlayerStartingPoint", &Self::PlayerStartingPoint).Field("MoonEndLevel", &Self::MoonEndLevel);
  type.Field("soundSheduler", &Self::soundSheduler).Field("skyLow", &Self::skyLow).Field("skyHigh", &Self::skyHigh);
  type.Field("moonYOffset", &Self::moonYOffset).Field("levelSizeInRows", &Self::levelSizeInRows);
  type.Field("levelSizeDifficultySections", &Self::levelSizeDifficultySections);
  type.Field("boostDuration", &Self::boostDuration).Field("boostSpeed", &Self::boostSpeed);
  type.Field("bonusScoreDuration", &Self::bonusScoreDuration);
  type.Field("defaultScoreMultiplier", &Self::defaultScoreMultiplier);
  type.Field("bonusScoreMultiplier", &Self::bonusScoreMultiplier).Field("CameraFollowSpeed", &Self::CameraFollowSpeed);
  type.Field("maxPlatformPerRow", &Self::maxPlatformPerRow).Field("maxBoostFuelAmount", &Self::maxBoostFuelAmount);
  type.Field("rowHeight", &Self::rowHeight).Field("maxSpawnObjectPerRow", &Self::maxSpawnObjectPerRow);
  type.Field("platformSpacingWidth", &Self::platformSpacingWidth);
  type.Field("rowStartingYOffset", &Self::rowStartingYOffset).Field("deathFloor", &Self::deathFloor);
  type.Field("launchCameraXRotation", &Self::launchCameraXRotation).Field("cameraXRotation", &Self::cameraXRotation);
  type.Field("startingCameraYOffset", &Self::startingCameraYOffset);
  type.Field("waitForDeathEndScreen", &Self::waitForDeathEndScreen);
  type.Operation("LeaveGame", &Self::LeaveGame);
  type.Operation("OnPointerDown", &Self::OnPointerDown).Operation("OnPointerUp", &Self::OnPointerUp);
  // MoonEndLevel and BalloonPlatformPrefab are left out because the code copes without them:
  // SpawnRows stops before placing a moon, and TemplateOf falls back to the normal platform.
  type.Required("GameLevel", "NormalPlatformPrefab", "BreakPlatformPrefab", "LeftRightPlatformPrefab",
                "UpDownPlatformPrefab", "ObstaclePlatformPrefab", "StormCloudPlatformPrefab", "boostFuelPrefab",
                "boostNowPrefab", "doubleScorePrefab", "playerPrefab", "PlayerStartingPoint");
}

void GameMain::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  // The seed must be set before StartGame lays the rows, because the level builder is given this
  // generator. Without a host the generator keeps its initial seed of 1.
  if (HasHost()) random.Seed(Host().Seed());
}

void GameMain::Start() {
  // Copies the inherited tuning fields into the model. This comes before StartGame, which reads
  // `climb.tuning`; a field changed later does not reach the model.
  climb.tuning = static_cast<const Tuning&>(*this);
  // Taken before the climb moves the background, so that StartGame can put it back.
  if (Background) backgroundStartingPostion = Background->LocalPosition();
  StartGame();
}

// The width follows the camera's size and shape: a size of 10 and an aspect of 0.6 give 10 * 1.5 *
// 0.6 = 9 units. Until StartGame has stored a camera the main one is asked, and with no camera at
// all the board is 20 wide.
float GameMain::GetGameBoardWidth() const {
  const Weak<Camera> camera = gameCamera ? gameCamera : Camera::Main();
  return camera ? camera->orthographicSize * 1.5f * camera->Aspect() : 20;
}

// Platforms, collectibles, the moon and the rocket are all created under GameLevel, so this one
// call clears them together.
void GameMain::ClearLastLevel() { GameLevel->DestroyChildrenNow(); }

// The order matters: the old level goes before new pieces join the same parent, and the rocket is
// spawned before the camera is placed, since the camera's height is counted from the rocket.
void GameMain::StartGame() {
  ClearLastLevel();
  platforms.clear();
  SpawnPlayer();
  gameCamera = Camera::Main();
  const Vector3 start = rocket->Object()->Position();
  if (gameCamera) {
    gameCamera->Object()->SetRotation(Quaternion::Euler(climb.tuning.launchCameraXRotation, 0, 0));
    // The camera keeps its place across and in depth, above the rocket.
    const Vector3 at = gameCamera->Object()->Position();
    gameCamera->Object()->SetPosition({at.x, start.y + climb.tuning.startingCameraYOffset, at.z});
  }
  SpawnRows();
  climb.Start(start, rocket->Object()->LocalPosition());
  UpdateTexts();
  if (Background) Background->SetLocalPosition(backgroundStartingPostion);
  if (TapToLaunch) TapToLaunch->SetActive(true);
  if (MultiplierIndicator) MultiplierIndicator->SetActive(false);
  PlayMusicInGame(true);
}

void GameMain::SpawnPlayer() {
  const Weak<SceneObject> made = Instantiate(playerPrefab, GameLevel);
  made->SetName("Rocket");
  // The world position is used, so the starting point need not share the rocket's parent.
  made->SetPosition(PlayerStartingPoint->Position());
  rocket = made->GetComponent<ZoomyPlayer>();
}

Ref<Template> GameMain::TemplateOf(const PlatformPlan& plan) const {
  switch (plan.kind) {
    case PlatformKind::Normal: return NormalPlatformPrefab;
    case PlatformKind::Break: return BreakPlatformPrefab;
    case PlatformKind::LeftRight: return LeftRightPlatformPrefab;
    case PlatformKind::UpDown: return UpDownPlatformPrefab;
    case PlatformKind::Obstacle: return ObstaclePlatformPrefab;
    case PlatformKind::Storm: return StormCloudPlatformPrefab;
    case PlatformKind::Balloon:
      // `plan.balloon` indexes this list without a check here, so it must stay below the list's
      // size, which SpawnRows passes to the builder.
      return BalloonPlatformPrefab.empty() ? NormalPlatformPrefab : BalloonPlatformPrefab[plan.balloon];
  }
  return NormalPlatformPrefab;
}

// Turns the builder's plans into objects, with a collectible above a platform where its plan asks
// for one, and then sets the moon over the last platform.
void GameMain::SpawnRows() {
  LevelBuilder builder(climb.tuning, random);
  const std::vector<PlatformPlan> level =
      builder.SpawnRows(GetGameBoardWidth(), static_cast<int>(BalloonPlatformPrefab.size()));
  for (const PlatformPlan& plan : level) {
    const Weak<SceneObject> made = Instantiate(TemplateOf(plan), GameLevel);
    made->SetPosition({plan.x, plan.y, 0});
    const Weak<ZoomyPlatform> platform = made->GetComponent<ZoomyPlatform>();
    // An object without a ZoomyPlatform stays in the scene, but it is not tracked and gets no
    // collectible.
    if (!platform) continue;
    platform->rowNumber = plan.row;
    platforms.push_back(platform);
    if (!plan.collectible) continue;
    const Ref<Template>& look = *plan.collectible == Collectible::BoostFuel  ? boostFuelPrefab
                                : *plan.collectible == Collectible::BoostNow ? boostNowPrefab
                                                                             : doubleScorePrefab;
    const Weak<SceneObject> collectible = Instantiate(look, GameLevel);
    // Both objects share a parent, so local positions compare directly: a platform at local y 12
    // gets its collectible at 13.
    collectible->SetLocalPosition(made->LocalPosition() + Vector3{0, 1, 0});
  }
  // The last plan is taken for the top of the level. The height is remembered because Update needs
  // it when that platform no longer exists.
  topHeight = platforms.empty() ? 0 : platforms.back()->GetLocalPosition().y;
  if (!MoonEndLevel || platforms.empty()) return;
  if (parallaxLayer) parallaxLayer->SetGameHeight(static_cast<int>(platforms.back()->GetPosition().y));
  moonEndLevel = Instantiate(MoonEndLevel, GameLevel);
  // Local coordinates under GameLevel, used both as the height handed to `climb` and as the target
  // of the winning flight. A board 9 wide, a top at 150 and an offset of 12 give x 4.5 and y 162.
  endLevelPosition = {GetGameBoardWidth() * 0.5f, topHeight + climb.tuning.moonYOffset, moonEndLevel->Position().z};
  moonEndLevel->SetLocalPosition(endLevelPosition);
}

void GameMain::UpdateTexts() {
  if (scoreField) scoreField->SetText(climb.ScoreText());
  if (pibbcashField && HasHost()) pibbcashField->SetText(CalculateCashForPoints(climb.Score()));
  UpdateBoostFuelAmount();
}

void GameMain::UpdateBoostFuelAmount() {
  if (boostFuelField) boostFuelField->SetText(climb.BoostText());
}

// Time advances first, so the multiplier sign already reflects this frame. The frame's optional
// parts are applied only when `climb` filled them in.
void GameMain::Update() {
  if (!rocket) return;
  climb.Advance(Time::Delta());
  if (MultiplierIndicator) MultiplierIndicator->SetActive(climb.DoubleScoreShown());
  const Weak<SceneObject> body = rocket->Object();
  const Vector3 world = body->Position();
  const float cameraY = gameCamera ? gameCamera->Object()->Position().y : 0;
  // The topmost platform may be one that moves up and down, and the top goes with it.
  const float top = !platforms.empty() && platforms.back() ? platforms.back()->GetLocalPosition().y : topHeight;
  const Climb::Frame frame = climb.Update(world, body->LocalPosition(), cameraY, top, endLevelPosition.y);
  if (frame.climbed) {
    UpdateTexts();
    if (Background) {
      Vector3 at = Background->LocalPosition();
      at.y = frame.previousRecord;
      Background->SetLocalPosition(at);
    }
    if (parallaxLayer) parallaxLayer->PlayerMoved(*frame.climbed, frame.previousRecord);
    // Half the blend is used, so a blend of 1 stops midway between the two colours: with the
    // default sky, red goes from 0.75 to 0.425.
    if (gameCamera) gameCamera->backgroundColor = Color::Lerp(skyLow, skyHigh, climb.Blend() / 2);
  }
  if (gameCamera) {
    const Weak<SceneObject> camera = gameCamera->Object();
    if (frame.cameraPitch) camera->SetRotation(Quaternion::Euler(*frame.cameraPitch, 0, 0));
    if (frame.cameraY) {
      const Vector3 at = camera->Position();
      camera->SetPosition({at.x, *frame.cameraY, at.z});
    }
  }
  if (frame.lost) GameLost();
  if (frame.won) GameWon();
}

// Starts another track when the current one has run out, but not before launch and not while
// sounds are off.
void GameMain::PhysicsStep() {
  if (soundSheduler && SoundSheduler::SoundsEnabled() && music && !music->IsPlaying() && climb.Started())
    PlayMusicInGame(false);
}

void GameMain::PlayMusicInGame(bool firstPlay) {
  // The first track is fixed and draws no random number. Later ones are an even choice: 0.3 picks
  // the first name, 0.7 the second. The name is kept because StopMusic stops the sound by it.
  nameOfPlayingSound = firstPlay || random.Value() <= 0.5f ? "gamemusic_snd_a" : "gamemusic_snd_b";
  if (soundSheduler) music = soundSheduler->PlaySound(nameOfPlayingSound, 1);
}

void GameMain::StopMusic() {
  if (soundSheduler) soundSheduler->StopSound(nameOfPlayingSound, false);
}

void GameMain::OnPointerDown() {
  // A true answer is treated as the launch: the prompt goes away and the rocket gets its first
  // boost.
  if (climb.PointerDown(Time::Now(), rocket->Object()->Position())) {
    if (TapToLaunch) TapToLaunch->SetActive(false);
    ApplyBoost();
    rocket->PlayBounceAnimation();
  }
}

void GameMain::OnPointerUp() {
  // `climb` decides from the release time whether a boost is due; otherwise nothing changes.
  if (!climb.PointerUp(Time::Now())) return;
  UpdateBoostFuelAmount();
  ApplyBoost();
}

void GameMain::ApplyBoost() {
  // A boost is not restarted while one is running, so its spin, sound and particle timer do not
  // pile up.
  if (rocket && rocket->GetState() != ZoomyPlayer::State::Boost) rocket->ApplyBoost(climb.tuning.boostDuration);
}

void GameMain::CollectibleCollected(Collectible type) {
  // `climb` is told whether the rocket is already boosting and answers whether this pickup should
  // start a boost.
  if (climb.CollectibleCollected(type, rocket && rocket->GetState() == ZoomyPlayer::State::Boost)) ApplyBoost();
  UpdateTexts();
}

void GameMain::AddScore(int value) {
  climb.AddScore(value);
  UpdateTexts();
}

// Keeps ten rows below the touched one: at row 25, row 15 stays and row 14 goes. Entries whose
// platform is already gone are dropped too. The order of the rest is unchanged, so the last entry
// is still the top platform that Update reads.
void GameMain::PlayerReachedRow(int row) {
  std::erase_if(platforms, [row](const Weak<ZoomyPlatform>& platform) {
    if (!platform) return true;
    if (platform->rowNumber >= row - 10) return false;
    platform->CleanUpAndDestroy();
    return true;
  });
}

void GameMain::GameLost() {
  rocket->Freeze();
  StopMusic();
  CallAfter(climb.tuning.waitForDeathEndScreen, &GameMain::GameEnded);
}

// The rocket is made kinematic first, so physics does not fight the one-second tween to the moon.
// Its own depth is kept. The end sequence starts when the tween completes.
void GameMain::GameWon() {
  rocket->Freeze();
  StopMusic();
  const Weak<SceneObject> body = rocket->Object();
  Tween::MoveLocal(body, {endLevelPosition.x, endLevelPosition.y, body->LocalPosition().z}, 1)
      .OnComplete(this, &GameMain::PlayEndSequence);
}

void GameMain::PlayEndSequence() {
  // A factor of 0 stops the rocket completely.
  rocket->ReduceVelocityBy(0);
  rocket->PlayEndingAnimation();
  if (const Weak<PetBaseController> pet = rocket->Object()->FindInChildren<PetBaseController>())
    pet->TriggerRandomExcitedAnimation(100);
  CallAfter(10, &GameMain::GameEnded);
}

// The exchange sets the flag and returns its old value, so whichever of GameEnded and LeaveGame
// comes first reports and the other does nothing. Leaving during the delay after a fall therefore
// skips the end screen.
void GameMain::GameEnded() {
  if (std::exchange(reported, true)) return;
  ShowGameOverScreen(this);
}

void GameMain::LeaveGame() {
  if (std::exchange(reported, true)) return;
  GameOverWithoutScreen(this);
}

int GameMain::GetScore(PlxOID) const { return climb.Score(); }

}  // namespace pelluna::Zoomjet
