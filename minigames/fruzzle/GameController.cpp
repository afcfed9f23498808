#include "minigames/fruzzle/GameController.h"

#include <algorithm>

#include "core/math/Random.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "minigames/fruzzle/Constants.h"
#include "minigames/fruzzle/board/Berry.h"
#include "minigames/fruzzle/board/Bug.h"
#include "minigames/fruzzle/board/Dirt.h"
#include "minigames/fruzzle/hud/GameUIController.h"
#include "minigames/fruzzle/hud/PointHighlights.h"
#include "minigames/fruzzle/levels/LevelConstructor.h"
#include "minigames/fruzzle/levels/LevelController.h"
#include "minigames/fruzzle/tutorial/Train.h"

namespace pelluna::Fruzzle {

namespace {

constexpr size_t kShortestChain = 3;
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
}

void GameController::OnEnable() {
  if (gameUIController->IsYouWonShowing()) return;
  canMatch = true;
  PlayTheme();
}

void GameController::Update() {
  if (isGameOver) return;
  const float distance = speed * Time::Delta();

  settler.CheckPositions();
  if (playSound) PlayTheme();
  if (canMatch) settler.StepIdle(distance);
  if (Input::MouseHeld() && AcceptsInput()) FollowPointer();
  if (Input::MouseReleased()) Release();
  settler.Step(distance);
  pointHighlights->TransparentHighlights(1);
}

void GameController::BeginLevel() {
  chain.Drop();
  settler.Reset();
  CancelCall(&GameController::MoveBerriesDown);
  canMatch = true;
}

bool GameController::AcceptsInput() const { return canMatch && !settler.IsSettling() && !levelInfoUI->IsActiveSelf(); }

void GameController::ExitGame() {
  if (std::exchange(isGameOver, true)) return;
  levelConstructor->Object()->SetActive(false);
  menu->SetActive(false);
  CallAfter(1, [this] { gameUIController->Object()->SetActive(false); });
  ShowGameOverScreen(this);
}

int GameController::LevelIndex() const { return levelController->levelID; }

void GameController::OnBoardAtRest() { levelController->CheckWinGame(); }

// Music

void GameController::PlayTheme() {
  playSound = false;
  soundSheduler->PlaySound(kTheme);
  CancelCall(&GameController::SetPlaySoundBoolToTrue);
  CallAfter(theme->Length(), &GameController::SetPlaySoundBoolToTrue);
}

void GameController::SwitchedOffMusic() {
  if (soundSheduler) soundSheduler->StopSound(kTheme);
  CancelCall(&GameController::SetPlaySoundBoolToTrue);
  playSound = false;
}

// The move

void GameController::FollowPointer() {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()), kPickDistance);
  if (!hit || !hit->object->HasTag("Berry")) return;
  const Weak<Berry> berry = hit->object->GetComponent<Berry>();
  if (berry && chain.Touch(berry)) soundSheduler->PlaySound("select");
}

void GameController::Release() {
  settler.LetCupsSlide();
  const Berries& links = chain.Links();
  const bool intact = std::find(links.begin(), links.end(), nullptr) == links.end();
  if (links.size() >= kShortestChain && intact && (!trainIsActive || train->Accepts(links))) {
    Pop(chain.Take());
  } else {
    chain.Drop();
  }
}

void GameController::Pop(Berries pieces) {
  canMatch = false;
  if (isBonus) CreateBonuses(pieces);
  const size_t drawn = pieces.size();
  Berries clearedByBonus = ClearBonusLines(pieces);
  if (levelController->levelType == LevelType::Items) --countOfSplashes;
  if (trainIsActive) train->AfterTrainCheck();
  soundSheduler->PlaySound("match");
  gameUIController->SetMoves(--steps);
  RemoveBugsBeside(pieces);

  for (size_t position = 0; position < pieces.size(); ++position) {
    Berry& piece = *pieces[position];
    if (piece.cup) {
      piece.DeleteLine();
      piece.Disactivate();
    } else {
      piece.SplahBerry(position >= drawn);
    }
  }
  Score(pieces);
  ClearDirtUnder(pieces);

  CallAfter((clearedByBonus.empty() ? splash : bonusSplash)->Length(), &GameController::MoveBerriesDown);
  settler.OnPop(std::move(clearedByBonus));
}

void GameController::CreateBonuses(const Berries& pieces) {
  --bonusWaitTimer;
  int count = static_cast<int>(pieces.size()) / gameplayBonusAppear;
  if (count == 0 && bonusWaitTimer <= 0) count = 1;
  if (count == 0) return;
  bonusWaitTimer = kMovesPerBonus;

  Berries candidates = board.AllBerries();
  std::erase_if(candidates, [&](const Weak<Berry>& berry) { return berry->IsBonus() || Contains(pieces, berry); });
  if (!candidates.empty()) soundSheduler->PlaySound("bonus_appear");
  for (; count > 0 && !candidates.empty(); --count) {
    const Weak<Berry> chosen = Random::Shared().Pick(candidates);
    std::erase(candidates, chosen);
    chosen->MakeBerryBonus(Random::Shared().Value() > 0.5f);
  }
}

/// Appends what the bonuses among the pieces clear, and what the bonuses among those clear. Gives what it appended.
Berries GameController::ClearBonusLines(Berries& pieces) {
  const auto drawn = std::ssize(pieces);
  for (size_t position = 0; position < pieces.size(); ++position) {
    const Weak<Berry> bonus = pieces[position];
    if (!bonus->IsBonus()) continue;
    for (const Weak<Berry>& berry : board.AllBerries()) {
      const bool inLine = bonus->IsHorizontalBonus() ? berry->cell.j == bonus->cell.j : berry->cell.i == bonus->cell.i;
      if (inLine && !Contains(pieces, berry)) pieces.push_back(berry);
    }
    soundSheduler->PlaySound("bonus_row");
  }
  return {pieces.begin() + drawn, pieces.end()};
}

void GameController::RemoveBugsBeside(const Berries& pieces) {
  const auto removed = std::erase_if(board.bugs, [&](const Weak<Bug>& bug) {
    const auto touches = [&](const Weak<Berry>& piece) { return bug->IsBeside(piece->cell); };
    if (std::none_of(pieces.begin(), pieces.end(), touches)) return false;
    Destroy(bug->Object());
    return true;
  });
  if (removed > 0) soundSheduler->PlaySound("vavavi");
}

void GameController::Score(const Berries& pieces) {
  pointHighlights->PutBack();
  int total = 0;
  int position = 0;
  for (const Weak<Berry>& piece : pieces) {
    const int value = ValueOf(*piece, position++);
    pointHighlights->Show(piece->cell, value);
    total += value;
  }
  scores += total;
  gameUIController->SetScores(scores);
  if (levelController->levelType == LevelType::Points) {
    levelPoints += total;
    gameUIController->FillSlider(maxPoints, levelPoints);
  }
}

int GameController::ValueOf(const Berry& piece, int position) const {
  float value = (pointMult * static_cast<float>(LevelIndex()) + 1) * 4;
  if (piece.IsBonus() || board.dirts[piece.cell]) value += 5;
  value += static_cast<float>(std::min(position / 3, 5));
  return static_cast<int>(value);
}

void GameController::ClearDirtUnder(const Berries& pieces) {
  for (const Weak<Berry>& piece : pieces) {
    const Weak<Dirt> dirt = board.dirts[piece->cell];
    if (!dirt) continue;
    dirt->SplashDirt();
    CountTowardGoal();
    soundSheduler->PlaySound("dirt");
  }
}

void GameController::CountTowardGoal() {
  gameUIController->SetLevelPoints(fmt::format("{}/{}", ++levelPoints, maxPoints));
  gameUIController->FillSlider(maxPoints, levelPoints);
}

// Settling

void GameController::MoveBerriesDown() {
  canMatch = true;
  settler.MoveBerriesDown();
}

std::optional<int> GameController::DrawCupColumn() const {
  // A cup that found no room when it was due stays due, or the level could not be won.
  const bool due =
      levelController->levelType == LevelType::Items && countOfSplashes <= 0 && countOfAddingItems != maxPoints - 1;
  if (!due) return std::nullopt;

  std::vector<int> columns;
  for (int column = 0; column < kColumns; ++column) {
    if (board.EmptyAtTop(column) > 0) columns.push_back(column);
  }
  if (columns.empty()) return std::nullopt;
  return Random::Shared().Pick(columns);
}

Berries GameController::CreateRefill() {
  const std::optional<int> cupColumn = DrawCupColumn();
  Berries added;
  for (int column = 0; column < kColumns; ++column) {
    const int empty = board.EmptyAtTop(column);
    for (Cell cell{column, 0}; cell.j < empty; ++cell.j) {
      const bool isCup = cell.j == 0 && column == cupColumn;
      const ElementType kind = isCup ? ElementType::Cup : levelConstructor->RandomKind();
      added.push_back(levelConstructor->CreateBerry(kind, cell, scaler * static_cast<float>(empty - cell.j)));
      added.back()->targetTransform = cell.Position();
      if (isCup) {
        ++countOfAddingItems;
        countOfSplashes = levelConstructor->DrawMovesUntilCup();
      }
    }
  }
  return added;
}

}  // namespace pelluna::Fruzzle
