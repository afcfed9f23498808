/*
 * Shows and plays the lily-pad game on top of `pond`: landings, pickups and skipped rows go to the
 * model, and the pads, labels and bars are then brought up to date from it. `pads` joins the two
 * sides by mapping the model's pad ids to scene objects, and `rowsShown` marks how far its rows
 * have been turned into objects. The pond is laid out at creation, may be laid out again from a
 * host's seed, and play starts with the first press after ShowGo. Sinking and quitting share one
 * report.
 */
#include "minigames/lilypad/LilyPadController.h"

#include "client/shell/loaders/LoadingScreenManager.h"
#include "core/diagnostics/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/lilypad/Pieces.h"
#include "minigames/lilypad/model/Hop.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::LilyPad {

PELLUNA_COMPONENT(LilyAudio);
PELLUNA_COMPONENT(LilyFillBarIndicator);
PELLUNA_COMPONENT(LilyPadController);

// The sound player.

void LilyAudio::Describe(Type<LilyAudio>& type) {
  using Self = LilyAudio;
  type.Field("ambient", &Self::ambient).Field("music", &Self::music).Field("padHit", &Self::padHit);
  type.Field("superJump", &Self::superJump).Field("shrink", &Self::shrink).Field("eatFly", &Self::eatFly);
  type.Field("splash", &Self::splash).Field("hazardHit", &Self::hazardHit).Field("bonusHit", &Self::bonusHit);
  type.Field("swarmHit", &Self::swarmHit).Field("ready", &Self::ready).Field("go", &Self::go);
  type.Field("powerJump", &Self::powerJump);
}

void LilyAudio::PlaySound(const Weak<AudioSource>& source) {
  if (source) source->Play();
}

void LilyAudio::PlayMusic() {
  PlaySound(ambient);
  PlaySound(music);
}

void LilyAudio::StopMusic() {
  FadeSound(0, ambient, 2);
  FadeSound(0, music, 2);
}

void LilyAudio::PlayRandomFromList(const std::vector<Weak<AudioSource>>& list) {
  if (list.empty()) return;
  PlaySound(list[PickFromList(static_cast<int>(list.size()), random)]);
}

void LilyAudio::FadeSound(float targetVolume, const Weak<AudioSource>& source, float fadeTime) {
  // Just queued here; the volume changes in Update.
  if (source) fades.push_back({source, targetVolume, fadeTime});
}

void LilyAudio::Update() {
  std::erase_if(fades, [](const Fade& fade) {
    // The match is exact, so a running fade ends only when FadeStep lands on the target itself. A
    // source that has gone ends its fade too.
    if (!fade.source || fade.source->Volume() == fade.target) return true;
    fade.source->SetVolume(FadeStep(fade.source->Volume(), fade.target, Time::Delta(), fade.time));
    return false;
  });
}

// The bars.

void LilyFillBarIndicator::Describe(Type<LilyFillBarIndicator>& type) {
  using Self = LilyFillBarIndicator;
  type.Field("fillBarsList", &Self::fillBarsList).Field("text", &Self::text).Field("canvasGroup", &Self::canvasGroup);
}

void LilyFillBarIndicator::SetText(const std::string& value) {
  if (text) text->SetText(value);
}

void LilyFillBarIndicator::FillFull() {
  for (const Weak<Image>& bar : fillBarsList)
    if (bar) bar->SetEnabled(true);
  if (canvasGroup) canvasGroup->SetAlpha(1);
}

void LilyFillBarIndicator::SetFill(int count) {
  // With 5 bars, a count of 3 lights bars 0 to 2 and dims the others to 0.25, and a count of 7 is
  // cut to 5. An empty list cuts a positive count to 0, which hides the whole group.
  count = std::min(count, static_cast<int>(fillBarsList.size()));
  for (int i = 0; i < static_cast<int>(fillBarsList.size()); ++i)
    if (fillBarsList[i]) fillBarsList[i]->SetColor(Color::White().WithAlpha(i < count ? 1 : 0.25f));
  if (canvasGroup) canvasGroup->SetAlpha(count != 0 ? 1 : 0);
}

bool LilyFillBarIndicator::Shown() const { return canvasGroup && canvasGroup->Alpha() > 0; }

// The game.

void LilyPadController::Describe(Type<LilyPadController>& type) {
  using Self = LilyPadController;
  type.Field("camera", &Self::camera).Field("distanceText", &Self::distanceText).Field("scoreText", &Self::scoreText);
  type.Field("multiText", &Self::multiText).Field("multiLabel", &Self::multiLabel).Field("cashText", &Self::cashText);
  type.Field("scoreMultiplierUI", &Self::scoreMultiplierUI).Field("shrinkPadUI", &Self::shrinkPadUI);
  type.Field("ready", &Self::ready).Field("go", &Self::go).Field("instructions", &Self::instructions);
  type.Field("frogSpawnPoint", &Self::frogSpawnPoint).Field("shrinkPanel", &Self::shrinkPanel);
  type.Field("shrinkText", &Self::shrinkText);
  type.Field("frog", &Self::frogTemplate).Field("emptyPad", &Self::emptyPad).Field("bullseyePad", &Self::bullseyePad);
  type.Field("coinPad", &Self::coinPad).Field("spikePad", &Self::spikePad).Field("coinSpikePad", &Self::coinSpikePad);
  type.Field("growthPad", &Self::growthPad).Field("multiPad", &Self::multiPad).Field("shrinkPad", &Self::shrinkPad);
  type.Field("simplePlatformList", &Self::simplePlatformList).Field("hazardPlatformList", &Self::hazardPlatformList);
  type.Field("bonusPlatformList", &Self::bonusPlatformList);
  type.Field("leftEdge", &Self::leftEdge).Field("rightEdge", &Self::rightEdge);
  type.Field("leftRowCenterBounds", &Self::leftRowCenterBounds);
  type.Field("rightRowCenterBounds", &Self::rightRowCenterBounds).Field("padScale", &Self::padScale);
  type.Field("forwardSpeed", &Self::forwardSpeed).Field("hopAngle", &Self::hopAngle).Field("hopTime", &Self::hopTime);
  type.Field("maxMulti", &Self::maxMulti).Field("padHitScore", &Self::padHitScore).Field("coinScore", &Self::coinScore);
  type.Field("bullseyeScore", &Self::bullseyeScore).Field("bounceScore", &Self::bounceScore);
  type.Field("shrinkScore", &Self::shrinkScore).Field("shrinkJumpNumber", &Self::shrinkJumpNumber);
  type.Field("scoreMultiplierJumpCount", &Self::scoreMultiplierJumpCount);
  type.Field("multiExpireTime", &Self::multiExpireTime).Field("scaleIncrement", &Self::scaleIncrement);
  type.Operation("ExitGame", &Self::ExitGame);
  // These are used without a null check; the labels, panels and bars are tested wherever they are
  // used.
  type.Required("camera", "frogSpawnPoint", "frog", "emptyPad", "bullseyePad", "coinPad", "spikePad", "coinSpikePad",
                "growthPad", "multiPad", "shrinkPad");
}

void LilyPadController::OnCreate() {
  // The controller is itself the tuning, so the pond is built here from its fields, before
  // StartGame lays out the rows.
  pond = LilyPond(LilyConst(*this));
  NotificationService<bool>::AddListener(LoadingScreenManager::kLoadingScreenFinished,
                                         {this, &LilyPadController::StartGame});
  StartGame(false);
  readyToStart = false;
  // "ready" a second after the instructions, "go" two seconds after that.
  CallAfter(7, [this] {
    if (instructions) instructions->SetActive(true);
    CallAfter(1, &LilyPadController::ShowReady);
  });
  audio = FindInScene<LilyAudio>(Inactive::Include);
}

void LilyPadController::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  // Without a host the first layout stays, and once the frog has started, the pads under it must
  // not be swapped.
  if (!HasHost() || isFrogStarted) return;
  // The pond was laid out at creation; a hosted play lays it out again from the play's own seed.
  for (auto& [id, pad] : pads) Destroy(pad);
  pads.clear();
  // Both marks belong to the old pond. A rowsShown left at its old value would make ShowRows skip
  // that many rows of the new one.
  rowsShown = 0;
  shownScaleChanges = 0;
  pond = LilyPond(LilyConst(*this), Host().Seed());
  pond.StartGame();
  ShowRows();
}

void LilyPadController::OnDestroy() {
  // Keeps the notification from reaching a controller that is gone.
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  GameView::OnDestroy();
}

void LilyPadController::StartGame(bool) {
  // Taken off first, so a later notification cannot build a second frog and set of reeds. The flag
  // it carries is not used.
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
  if (scoreText) scoreText->SetText("0");
  for (const Weak<SceneObject>& each : {ready, go, instructions, shrinkPanel, multiText})
    if (each) each->SetActive(false);
  if (scoreMultiplierUI) scoreMultiplierUI->SetFill(0);
  if (shrinkPadUI) shrinkPadUI->SetFill(0);
  tileReeds.clear();
  if (const Weak<SceneObject> first = Object()->FindChild("Tile1")) {
    tileReeds.push_back(first);
    // Two copies make three tiles, 30 apart: with Tile1 at z 0 they stand at 30 and 60. Without a
    // Tile1 the list stays empty and ReedCheck adds nothing.
    for (int i = 0; i < 2; ++i) {
      const Weak<SceneObject> last = tileReeds.back();
      const Weak<SceneObject> tile = Instantiate(last, Object());
      tile->SetName("Reeds");
      tile->SetLocalPosition({0, 0, last->LocalPosition().z + 30});
      tileReeds.push_back(tile);
    }
  }
  pond.StartGame();
  ShowRows();
  frog = Instantiate(frogTemplate, Object());
  frog->SetName("Frog");
  frog->SetPosition(frogSpawnPoint->Position());
  if (const Weak<Frog> hopper = frog->GetComponent<Frog>()) hopper->lilyPadController = this;
  if (const Weak<FollowFrog> follow = camera->GetComponent<FollowFrog>()) follow->target = frog;
}

void LilyPadController::ShowReady() {
  if (ready) ready->SetActive(true);
  if (audio) audio->PlayReady();
  CallAfter(2, &LilyPadController::ShowGo);
}

void LilyPadController::ShowGo() {
  if (ready) ready->SetActive(false);
  if (go) go->SetActive(true);
  if (audio) audio->PlayGo();
  // From here on a press can start the frog, 7 + 1 + 2 = 10 seconds after creation.
  readyToStart = true;
}

void LilyPadController::Update() {
  pond.Advance(Time::Delta());
  // The multiplier can run out with time and not just change on a landing, so its display is
  // compared with the model in each frame.
  if (multiText && multiText->IsActiveSelf() != pond.multiShown) ShowMultiplier();
  if (pond.isGameOver || !readyToStart || isFrogStarted || !Input::MousePressed()) return;
  if (audio) audio->PlayPowerJump();
  if (go) go->SetActive(false);
  if (instructions) instructions->SetActive(false);
  isFrogStarted = true;
  if (const Weak<Frog> hopper = frog ? frog->GetComponent<Frog>() : nullptr) hopper->StartHopping();
}

Ref<Template> LilyPadController::TemplateOf(Pad pad) const {
  switch (pad) {
    case Pad::Empty: return emptyPad;
    case Pad::Bullseye: return bullseyePad;
    case Pad::Coin: return coinPad;
    case Pad::Spike: return spikePad;
    case Pad::CoinSpike: return coinSpikePad;
    case Pad::Growth: return growthPad;
    case Pad::Multi: return multiPad;
    case Pad::Shrink: return shrinkPad;
  }
  // Reached only by a value that no case names, which then shows as an empty pad.
  return emptyPad;
}

void LilyPadController::ShowRows() {
  // rowsShown outlives the call, so just the new rows are added: with 10 shown and 12 in the
  // model, rows 10 and 11.
  for (; rowsShown < pond.padRows.size(); ++rowsShown) {
    for (const SpawnedPad& spawned : pond.padRows[rowsShown]) {
      const Weak<SceneObject> pad = Instantiate(TemplateOf(spawned.pad), Object());
      if (const Weak<LilyPad> lily = pad->FindInChildren<LilyPad>(Inactive::Include)) {
        lily->lilyPadController = this;
        lily->isMoving = spawned.isMoving;
        // Seeds are drawn from the pond's generator in row order, so an extra draw, or a change of
        // order here, alters the seeds that later pads get.
        lily->random.Seed(pond.random().Next());
      }
      if (const Weak<SpikePad> spikes = pad->FindInChildren<SpikePad>(Inactive::Include))
        spikes->random.Seed(pond.random().Next());
      pad->SetLocalPosition({spawned.x, 0, spawned.z});
      pads[spawned.id] = pad;
    }
  }
}

void LilyPadController::HitPad() {
  // The model takes the landing before anything is drawn, since the displays below read its new
  // state and ShowRows looks for rows it may have added.
  pond.HitPad();
  ShowMultiplier();
  ShowShrink();
  ShowCounters();
  ShowRows();
  ReedCheck();
}

void LilyPadController::ShowCounters() {
  if (scoreText) scoreText->SetText(pond.ScoreText());
  if (distanceText) distanceText->SetText(pond.DistanceText());
  if (cashText) cashText->SetText(CalculateCashForPoints(pond.score));
}

void LilyPadController::ShowMultiplier() {
  if (multiText) multiText->SetActive(pond.multiShown);
  if (multiLabel) multiLabel->SetText(pond.MultiplierLabel());
  if (!scoreMultiplierUI) return;
  scoreMultiplierUI->SetText(pond.MultiplierLabel());
  scoreMultiplierUI->SetFill(pond.scoreMultiplierDistance);
}

void LilyPadController::ShowShrink() {
  if (shrinkPanel) shrinkPanel->SetActive(pond.shrinkPanelShown);
  if (shrinkText) shrinkText->SetText(pond.numUntilShrinkOver);
  if (shrinkPadUI) {
    shrinkPadUI->SetText(pond.ShrinkLabel());
    shrinkPadUI->SetFill(pond.numUntilShrinkOver);
  }
  // A counter is compared and not the scale, so a tween starts once for a change and not again on
  // each landing while the scale stays the same.
  if (pond.padScaleChanges != shownScaleChanges) {
    shownScaleChanges = pond.padScaleChanges;
    TweenPads(pond.PadScale());
  }
}

void LilyPadController::TweenPads(float scale) {
  for (const int id : pond.activePadsList)
    if (const auto found = pads.find(id); found != pads.end() && found->second)
      Tween::Scale(found->second, {scale, scale, scale}, 0.25f);
}

void LilyPadController::TriggerHit(const std::string& triggerType) {
  if (pond.Ended()) return;
  if (triggerType == "bullseye" && audio) audio->PlayBonus();
  if (triggerType == "multi") {
    if (audio) audio->PlayMulti();
    Log::Info("start multiplier co-routine, 5 seconds resetting");
  }
  if (triggerType == "shrink") {
    Log::Info("shrink co-routine, 5 jumps resetting");
    if (audio) audio->PlayShrink();
  }
  // Types without a sound above, such as "coin" and "bounce", still reach the model. The score
  // label is not redrawn here but with the next HitPad.
  pond.TriggerHit(triggerType);
  ShowMultiplier();
  ShowShrink();
}

Weak<SceneObject> LilyPadController::AcquireTarget() {
  const SpawnedPad target = pond.AcquireTarget();
  const auto found = pads.find(target.id);
  // Null if the aimed pad has already left `pads`, so callers have to test it.
  return found == pads.end() ? nullptr : found->second;
}

Weak<SceneObject> LilyPadController::PadObject(int id) const {
  const auto found = pads.find(id);
  return found == pads.end() ? nullptr : found->second;
}

// The result is where to point, not where to land: a frog at 0 with an aim of 0.5 gives 1.5.
// Without a scene object for the pad or the frog, the model's x is returned as it is.
float LilyPadController::AimX() const {
  // The index is held to the last row: with 12 rows, an index of 12 gives row 11. There must be at
  // least one row, as size() - 1 would wrap around at 0, and the row must hold a pad for front().
  const SpawnedPad& target = pond.padRows[std::min<size_t>(pond.index, pond.padRows.size() - 1)].front();
  const Weak<SceneObject> pad = PadObject(target.id);
  if (!pad || !frog) return target.x;
  const Vector3 at = pad->Position();
  const Weak<SceneObject> spike = pad->FindChild("Spike");
  // The aim moves 0.15 away from the spike: a pad at 1 with its spike at 1.3 gives 0.85, and with
  // the spike at 0.7 it gives 1.15.
  const float aim = spike ? at.x + (spike->Position().x > at.x ? -0.15f : 0.15f) : at.x;
  // The frog follows the pointer only part of the way in a hop: pointing past the pad brings it there sooner.
  return frog->Position().x + 3 * (aim - frog->Position().x);
}

void LilyPadController::SkipRow() {
  pond.SkipRow();
  ShowRows();
}

void LilyPadController::ReedCheck() {
  // Brings the tiles back toward three, one for each call. An empty list has no tile to copy.
  if (tileReeds.empty() || tileReeds.size() > 2) return;
  const Weak<SceneObject> last = tileReeds.back();
  const Weak<SceneObject> tile = Instantiate(last, Object());
  tile->SetName("Reeds");
  tile->SetLocalPosition({0, 0, last->LocalPosition().z + 30});
  tileReeds.push_back(tile);
}

void LilyPadController::removeReeds(const Weak<SceneObject>&) {
  // The argument is not read: tiles are added at the far end, so the first in the list is the one
  // furthest behind. It is dropped from the list, not destroyed.
  if (!tileReeds.empty()) tileReeds.erase(tileReeds.begin());
  ReedCheck();
}

bool LilyPadController::IsActivePad(const Weak<SceneObject>& pad) const {
  for (const int id : pond.activePadsList)
    if (const auto found = pads.find(id); found != pads.end() && found->second == pad) return true;
  return false;
}

void LilyPadController::RemovePad(const Weak<SceneObject>& pad) {
  for (auto it = pads.begin(); it != pads.end(); ++it)
    if (it->second == pad) {
      // The model is told while the iterator is still valid; erase ends its use, hence the return
      // at once. The scene object is not destroyed here, and an unknown pad changes nothing.
      pond.RemovePad(it->first);
      pads.erase(it);
      return;
    }
}

void LilyPadController::LilyGameOver() {
  Log::Info("end this game");
  pond.LilyGameOver();
  // `reported` is shared with ExitGame, so quitting after the frog has sunk, or the reverse, shows
  // the end screen once.
  if (std::exchange(reported, true)) return;
  ShowGameOverScreen(this);
}

void LilyPadController::ExitGame() {
  pond.ExitGame();
  // Raises isGameOver, after which Update no longer takes a starting press.
  StopGame();
  if (std::exchange(reported, true)) return;
  ShowGameOverScreen(this);
}

int LilyPadController::GetScore(PlxOID) const { return pond.score; }

}  // namespace pelluna::LilyPad
