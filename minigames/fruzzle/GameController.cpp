/*
 * Joins the puzzle's rules to the scene. Each frame it lets the rules begin, passes them the
 * pointer, lets them finish, and then brings the berries up to date. The rules answer through the
 * event methods, which create, splash or destroy scene objects and refresh the HUD. The state they
 * share is the map from piece to object: an entry is made when a piece is added and dropped when
 * it pops or is removed, so a lookup by cell finds no berry that is already splashing.
 */
#include "minigames/fruzzle/GameController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/board/Dirt.h"
#include "minigames/fruzzle/hud/GameUIController.h"
#include "minigames/fruzzle/hud/PointHighlights.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "minigames/fruzzle/levels/LevelController.h"
#include "minigames/fruzzle/tutorial/Train.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::Fruzzle {

namespace {

// How far the pointer's ray reaches; a berry farther along it is not picked.
constexpr float kPickDistance = 15;

}  // namespace

PELLUNA_COMPONENT(GameController);

void GameController::Describe(Type<GameController>& type) {
  using Self = GameController;
  type.Field("levelInfoUI", &Self::levelInfoUI).Field("train", &Self::train).Field("theme", &Self::theme);
  type.Field("soundSheduler", &Self::soundSheduler).Field("gameUIController", &Self::gameUIController);
  type.Field("levelController", &Self::levelController).Field("levelConstructor", &Self::levelConstructor);
  type.Field("pointHighlights", &Self::pointHighlights).Field("menu", &Self::menu);
  type.Field("splash", &Self::splash).Field("bonusSplash", &Self::bonusSplash).Field("scaler", &Self::scaler);
  type.Field("speed", &Self::speed).Field("pointMult", &Self::pointMult);
  type.Field("gameplayBonusAppear", &Self::gameplayBonusAppear);
  type.Required("levelInfoUI", "train", "theme", "soundSheduler", "gameUIController", "levelController",
                "levelConstructor", "pointHighlights", "menu", "splash", "bonusSplash");
}

void GameController::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  // Without a host the generator keeps the state it already had.
  if (HasHost()) puzzle.random.Seed(Host().Seed());
}

void GameController::OnCreate() {
  puzzle.speed = speed;
  puzzle.pointMult = pointMult;
  puzzle.gameplayBonusAppear = gameplayBonusAppear;
  puzzle.splashSeconds = splash->Length();
  puzzle.bonusSplashSeconds = bonusSplash->Length();
}

void GameController::OnEnable() {
  // Enabling the game while the final screen is up leaves the theme silent.
  if (gameUIController->IsYouWonShowing()) return;
  PlayTheme();
}

void GameController::Update() {
  if (isGameOver) return;
  const float seconds = Time::Delta();
  // Input comes between the two halves of the rules' frame, so a touch or release is known to them
  // before the frame ends.
  puzzle.BeginFrame(seconds);
  if (playSound) {
    // The final screen silenced the theme; a restart that fell due as it came, after the victory, must not undo that.
    if (gameUIController->IsYouWonShowing()) {
      playSound = false;
    } else {
      PlayTheme();
    }
  }
  if (Input::MouseHeld() && AcceptsInput()) FollowPointer();
  // Unlike a touch, the release is passed on even when input is not accepted, so a chain begun
  // earlier still gets its end.
  if (Input::MouseReleased()) Release();
  puzzle.EndFrame(seconds);
  pointHighlights->TransparentHighlights(1);
  // Runs after the rules' frame, so the berries show its result at once, whether their own updates
  // ran before or after this one.
  for (const auto& [piece, object] : objects) {
    if (const Weak<Berry> berry = object->GetComponent<Berry>()) berry->Show();
  }
}

int GameController::GetLevel() const { return levelController->levelID; }

bool GameController::AcceptsInput() const { return puzzle.AcceptsInput() && !levelInfoUI->IsActiveSelf(); }

void GameController::ExitGame() {
  // The exchange lets the first call through and turns back later ones, so the game is reported a
  // single time. The flag also stops Update from then on.
  if (std::exchange(isGameOver, true)) return;
  levelConstructor->Object()->SetActive(false);
  menu->SetActive(false);
  CallAfter(1, &GameController::ShowGameOver);
  ShowGameOverScreen(this);
}

void GameController::ShowGameOver() { gameUIController->Object()->SetActive(false); }

Weak<SceneObject> GameController::ObjectAt(Cell cell) const {
  const Piece* piece = puzzle.board.At(cell);
  // An empty cell gives no piece, and a piece without an entry no object; both end as null.
  const auto found = piece ? objects.find(piece) : objects.end();
  return found == objects.end() ? nullptr : found->second;
}

// Music

void GameController::PlayTheme() {
  // The scheduler plays the theme without looping, so the repeat is made here: after the clip's
  // length the flag is raised, and the next Update plays it again. Cancelling first keeps a single
  // repeat pending when the theme starts over early.
  playSound = false;
  soundSheduler->PlaySound(kTheme);
  CancelCall(&GameController::SetPlaySoundBoolToTrue);
  CallAfter(theme->Length(), &GameController::SetPlaySoundBoolToTrue);
}

void GameController::SwitchedOffMusic() {
  // A disable may come when the sound object is already gone, hence the check. The pending repeat
  // goes too, or the theme would come back by itself.
  if (soundSheduler) soundSheduler->StopSound(kTheme);
  CancelCall(&GameController::SetPlaySoundBoolToTrue);
  playSound = false;
}

// Input

void GameController::FollowPointer() {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()), kPickDistance);
  if (!hit || !hit->object->HasTag("Berry")) return;
  const Weak<Berry> berry = hit->object->GetComponent<Berry>();
  // A splashing berry has let go of its piece but can still be hit by the ray, so the piece is
  // checked before its cell is used.
  if (berry && berry->GetPiece() && berry->GetPiece()->onBoard) puzzle.Touch(berry->GetPiece()->cell);
}

void GameController::Release() {
  // Read before the release, so that a change of the flag during the release does not matter.
  const bool taught = puzzle.trainIsActive;
  if (puzzle.Release() && taught) train->AfterTrainCheck();
}

// What the rules tell

void GameController::OnPieceAdded(const Ref<Piece>& piece) { objects[piece.Get()] = levelConstructor->Show(piece); }

void GameController::OnPiecePopped(const Ref<Piece>& piece, bool byBonus) {
  const auto found = objects.find(piece.Get());
  if (found == objects.end()) return;
  if (const Weak<Berry> berry = found->second->GetComponent<Berry>()) berry->SplahBerry(byBonus);
  // The entry goes at once, while the object lives on until its splash ends. The key is a bare
  // pointer, so it must not stay behind when the piece is freed.
  objects.erase(found);
}

void GameController::OnPieceRemoved(const Ref<Piece>& piece) {
  const auto found = objects.find(piece.Get());
  if (found == objects.end()) return;
  DestroyNow(found->second);
  objects.erase(found);
}

void GameController::OnDirtAdded(Cell cell) { dirts[cell] = levelConstructor->ShowDirt(cell); }

void GameController::OnDirtCleared(Cell cell) {
  // Emptying the cell first means that a second clear of the same tile finds nothing to splash.
  if (const Weak<Dirt> dirt = std::exchange(dirts[cell], nullptr)) dirt->SplashDirt();
}

void GameController::OnDirtRemoved(Cell cell) {
  if (const Weak<Dirt> dirt = std::exchange(dirts[cell], nullptr)) DestroyNow(dirt->Object());
}

void GameController::OnSound(std::string_view name) { soundSheduler->PlaySound(String(name)); }

void GameController::OnScored(const std::vector<Scored>& scored) {
  // The last score's highlights are put back first, so that they don't mix with the new ones.
  pointHighlights->PutBack();
  for (const Scored& each : scored) pointHighlights->Show(each.cell, each.value);
}

void GameController::OnMovesChanged() { gameUIController->SetMoves(puzzle.steps); }

void GameController::OnScoreChanged() { gameUIController->SetScores(puzzle.scores); }

void GameController::OnGoalChanged(bool counted) {
  // With 3 of 20 reached the text is "3/20". When the goal is not counted the text stays as it
  // was, and just the slider moves.
  if (counted) gameUIController->SetLevelPoints(fmt::format("{}/{}", puzzle.levelPoints, puzzle.maxPoints));
  gameUIController->FillSlider(puzzle.maxPoints, puzzle.levelPoints);
}

void GameController::OnBoardAtRest() { levelController->CheckWinGame(); }

int GameController::GetScore(PlxOID) const { return puzzle.scores; }

}  // namespace pelluna::Fruzzle
