#include "minigames/solitaire/view/StageManager.h"

#include <fmt/core.h>

#include "core/diagnostics/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Panel.h"
#include "minigames/common/Banner.h"

namespace pelluna::Solitaire {
namespace {

constexpr Color kFace = Color::Hex(0xfffaf0);
constexpr Color kBack = Color::Hex(0x3f7fd9);
constexpr Color kRed = Color::Hex(0xd8344a);
constexpr Color kBlack = Color::Hex(0x2b2540);
constexpr float kHintSeconds = 1.5f;
constexpr float kBannerSeconds = 2.0f;

std::string FaceText(const Card& card) {
  static const char* const ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const char* const suits[] = {"♦", "♥", "♣", "♠"};
  return std::string(ranks[card.rank]) + suits[card.suit];
}

}  // namespace

PELLUNA_COMPONENT(StageManager);

void StageManager::Describe(Type<StageManager>& type) {
  using Self = StageManager;
  type.Field("board", &Self::board).Field("waste", &Self::waste).Field("stock", &Self::stock);
  type.Field("stockCount", &Self::stockCount).Field("gameOverText", &Self::gameOverText);
  type.Field("nextRound", &Self::nextRound).Field("playArea", &Self::playArea).Field("hint", &Self::hint);
  type.Field("levelText", &Self::levelText).Field("timeText", &Self::timeText).Field("scoreText", &Self::scoreText);
  type.Field("movesText", &Self::movesText).Field("cashText", &Self::cashText).Field("sounds", &Self::sounds);
  type.Field("deals", &Self::deals);
  type.Required("board", "waste", "stock", "stockCount", "gameOverText", "nextRound", "playArea", "levelText",
                "timeText", "scoreText", "movesText", "sounds");
  type.Operation("Tap", &Self::Tap).Operation("DrawCard", &Self::DrawCard).Operation("UndoMove", &Self::UndoMove);
  type.Operation("ShowHint", &Self::ShowHint).Operation("QuitGame", &Self::QuitGame);
  type.Operation("RestartDeal", &Self::RestartDeal);
}

void StageManager::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  if (!HasHost()) return;
  // Every deal of the play, the first one too, comes from the play's own seed.
  const int64_t seed = Host().Seed();
  Log::Info("Solitaire deals from seed {}", seed);
  logic.Seed(seed);
  logic.NewGame();
}

void StageManager::OnCreate() { LoadDeals(); }

void StageManager::LoadDeals() {
  // Every shipped deal was won once; a resource that does not read as one stops the loading there.
  logic.deals.clear();
  for (const Ref<TextAsset>& asset : deals) {
    if (!asset) continue;
    WinningDeal deal;
    try {
      deal.LoadData(asset->Text());
    } catch (const Error& error) {
      Log::Error("A winning deal does not read: {}", error.what());
      break;
    }
    logic.deals.push_back(std::move(deal));
  }
}

void StageManager::Start() {
  gameOverText->SetActive(false);
  nextRound->SetActive(false);
  if (hint) hint->SetActive(false);
  if (logic.peaks.Dealt().empty()) logic.NewGame();
  if (sounds) sounds->StartGame();
}

void StageManager::Update() {
  const float seconds = Time::Delta();
  logic.Tick(seconds);
  if (hintLeft > 0 && (hintLeft -= seconds) <= 0 && hint) hint->SetActive(false);
  if (bannerLeft > 0 && (bannerLeft -= seconds) <= 0) nextRound->SetActive(false);
}

void StageManager::Tap(int position) {
  if (logic.Tap(position)) PlaySound("card_fly_into_deck");
}

void StageManager::DrawCard() {
  if (logic.Draw()) PlaySound("card_fly_into_deck");
}

void StageManager::UndoMove() {
  if (logic.Undo()) PlaySound("card_impact");
}

void StageManager::ShowHint() {
  if (logic.isGameOver) return;
  OnHintBlink(logic.peaks.Hint());
}

void StageManager::QuitGame() { logic.Quit(); }

void StageManager::RestartDeal() {
  if (logic.isGameOver) return;
  logic.Restart();
  PlaySound("cards_fan_out");
}

void StageManager::ShowCard(const Weak<SceneObject>& object, const Card* card, bool faceUp) {
  if (!object) return;
  object->SetActive(card != nullptr);
  if (!card) return;
  if (const auto panel = object->GetComponent<Panel>()) panel->SetColor(faceUp ? kFace : kBack);
  const auto text = object->FindChild("Text");
  if (!text) return;
  if (const auto label = text->GetComponent<Label>()) {
    label->SetText(faceUp ? String(FaceText(*card)) : String(""));
    label->SetColor(card->IsRed() ? kRed : kBlack);
  }
}

void StageManager::ShowBoard() {
  const Peaks& peaks = logic.peaks;
  for (int position = 0; position < peaks.GetLayout().Count(); ++position) {
    const auto& card = peaks.At(position);
    ShowCard(board->Child(position), card ? &*card : nullptr, peaks.FaceUp(position));
  }
  ShowCard(waste, peaks.Waste().empty() ? nullptr : &peaks.Waste().back(), true);
  stockCount->SetText(static_cast<int>(peaks.Stock().size()));
  if (const auto panel = stock->GetComponent<Panel>()) panel->SetAlpha(peaks.Stock().empty() ? 0.3f : 1);
}

void StageManager::OnPlayed(int, int points) {
  ShowBoard();
  PlaySound(points >= 70 ? "score_large" : "score_small");
}

void StageManager::OnDrawn() { ShowBoard(); }

void StageManager::OnRefused(int) { PlaySound("select_card"); }

void StageManager::OnScoreChanged(int score) {
  scoreText->SetText(fmt::format("Score:{}", score));
  if (cashText) cashText->SetText(CalculateCashForPoints(score));
}

void StageManager::OnLevelChanged(int level) { levelText->SetText(fmt::format("Level: {}", level)); }

void StageManager::OnTimeShown(int seconds) {
  timeText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void StageManager::OnMovesChanged(int moves) { movesText->SetText(fmt::format("Moves:{}", moves)); }

void StageManager::OnHintBlink(int position) {
  if (!hint) return;
  const Weak<SceneObject> target = position >= 0 ? board->Child(position) : stock;
  if (!target) return;
  hint->SetActive(true);
  hint->SetParent(target, Keep::Local);
  hintLeft = kHintSeconds;
}

void StageManager::OnNextDealBanner() {
  nextRound->SetActive(true);
  if (const auto banner = nextRound->GetComponent<Banner>()) banner->Drop();
  bannerLeft = kBannerSeconds;
  PlaySound("cards_fan_out");
}

void StageManager::OnGameOverText(const std::string& text) {
  gameOverText->SetActive(true);
  if (const auto banner = gameOverText->GetComponent<Banner>()) banner->Drop();
  if (const auto label = gameOverText->FindInChildren<Label>(Inactive::Include)) label->SetText(String(text));
}

void StageManager::OnExit() {
  playArea->SetActive(false);
  ShowGameOverScreen(this);
}

void StageManager::PlaySound(const char* name) {
  if (sounds) sounds->PlaySound(name);
}

}  // namespace pelluna::Solitaire
