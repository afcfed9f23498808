#include "minigames/solitaire/view/StageManager.h"

#include <fmt/core.h>

#include "core/diagnostics/Log.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Panel.h"
#include "minigames/common/Banner.h"
#include "minigames/common/LevelHud.h"
#include "minigames/frame/ArcadePet.h"
#include "minigames/solitaire/model/Solver.h"
#include "minigames/solitaire/view/CardItem.h"
#include "minigames/solitaire/view/DanceIniter.h"
#include "minigames/solitaire/view/NewGameList.h"
#include "minigames/solitaire/view/Windows.h"
#include "protocol/model/PlxOID.h"

namespace pelluna::Solitaire {
namespace {

constexpr Color kFace = Color::Hex(0xfffaf0);
constexpr Color kBack = Color::Hex(0x3f7fd9);
constexpr Color kRed = Color::Hex(0xd8344a);
constexpr Color kBlack = Color::Hex(0x2b2540);
constexpr float kHintSeconds = 1.5f;
constexpr float kBannerSeconds = 2.0f;
constexpr float kImpactSeconds = 0.2f;
constexpr float kPlaySettleSeconds = 0.2f, kDrawSettleSeconds = 0.02f, kShakeHintSeconds = 0.1f;
constexpr float kTurnDownSeconds = 0.03f;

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
  type.Field("hud", &Self::hud).Field("timeText", &Self::timeText).Field("sounds", &Self::sounds);
  type.Field("deals", &Self::deals).Field("flyer", &Self::flyer).Field("scorePop", &Self::scorePop);
  type.Field("scorePopText", &Self::scorePopText).Field("particleEffects", &Self::particleEffects);
  type.Field("bigStar", &Self::bigStar).Field("smallStar", &Self::smallStar).Field("speeds", &Self::speeds);
  type.Field("dance", &Self::dance).Field("popUpManager", &Self::popUpManager);
  type.Field("oneCardDeals", &Self::oneCardDeals).Field("noHintDetectedObjs", &Self::noHintDetectedObjs);
  type.Field("newGameList", &Self::newGameList).Operation("OnNewPressed", &Self::OnNewPressed);
  type.Field("buttonsAction", &Self::buttonsAction).Field("hudGameObjects", &Self::hudGameObjects);
  type.Field("backgroundCanvas", &Self::backgroundCanvas);
  type.Required("board", "waste", "stock", "stockCount", "gameOverText", "nextRound", "playArea", "hud", "timeText",
                "sounds");
  type.Operation("Tap", &Self::Tap)
      .Operation("OnPressMoveCard", &Self::OnPressMoveCard)
      .Operation("OnUndoPressed", &Self::OnUndoPressed);
  type.Operation("OnHintsPressed", &Self::OnHintsPressed).Operation("QuitGame", &Self::QuitGame);
  type.Operation("OnRestartPressed", &Self::OnRestartPressed);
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

void StageManager::OnCreate() {
  LoadDeals();
  movement = SmoothMovementManager(speeds);
  arcadePet = Object()->AddComponent<ArcadePet>();
  clearRow.onStart = [this](const ClearRow::EffectPosition& effect) { ShowScorePop(effect); };
  clearRow.onIdle = [this] {
    if (scorePop) scorePop->SetActive(false);
  };
}

void StageManager::LoadDeals() {
  // Every shipped deal was won once; a resource that does not read as one stops the loading there.
  logic.deals.clear();
  for (const Ref<TextAsset>& asset : deals) {
    if (!asset) continue;
    DataWinningMode deal;
    try {
      deal.LoadData(asset->Text());
    } catch (const Error& error) {
      Log::Error("A winning deal does not read: {}", error.what());
      break;
    }
    logic.deals.push_back(std::move(deal));
  }
  logic.oneCardDeals.clear();
  if (oneCardDeals) {
    try {
      logic.oneCardDeals = SolverMain::ReadDeals(oneCardDeals->Text());
    } catch (const Error& error) {
      Log::Error("The one-card deals do not read: {}", error.what());
    }
  }
}

void StageManager::Start() {
  gameOverText->SetActive(false);
  nextRound->SetActive(false);
  if (hint) hint->SetActive(false);
  if (flyer) flyer->SetActive(false);
  if (scorePop) scorePop->SetActive(false);
  if (newGameList) newGameList->hide();
  for (const auto& object : noHintDetectedObjs)
    if (object) object->SetActive(false);
  if (logic.peaks.Dealt().empty()) logic.NewGame();
  if (sounds) sounds->StartGame();
}

void StageManager::Update() {
  const float seconds = Time::Delta();
  logic.Tick(seconds);
  if (drawingCard && clickMoveCard && !wasteHeld) DrawNow();
  if (hintLeft > 0 && (hintLeft -= seconds) <= 0 && hint) hint->SetActive(false);
  if (bannerLeft > 0 && (bannerLeft -= seconds) <= 0) nextRound->SetActive(false);
  if (dealLeft > 0 && (dealLeft -= seconds) <= 0) {
    for (const Weak<Control>& button : buttonsAction)
      if (button) button->SetInteractable(true);
    TurnFirstWasteCard();
  }
  if (noHintLeft > 0 && (noHintLeft -= seconds) <= 0)
    for (const auto& object : noHintDetectedObjs)
      if (object) object->SetActive(false);
  clearRow.Tick(seconds);
  if (scorePop && clearRow.InEffectLoop()) {
    const float scale = clearRow.LabelScale();
    scorePop->SetLocalScale({scale, scale, 1});
  }
  if (flight.isUpdate && flyer) {
    // A played card spins a full turn every 0.1 s on its way to the waste.
    spin += seconds * 3600;
    flyer->SetLocalPosition(flight.Step(seconds));
    flyer->SetLocalEulerAngles({0, 0, flight.isUpdate ? spin : 0});
    if (!flight.isUpdate) {
      flyer->SetActive(false);
      awaited = nullptr;
      ShowBoard();
    }
  }
  movement.Step(seconds);
}

Weak<SceneObject> StageManager::CardAt(int position) const { return position >= 0 ? board->Child(position) : stock; }

Weak<CardItem> StageManager::CardItemAt(int position) const {
  const Weak<SceneObject> card = board->Child(position);
  return card ? card->GetComponent<CardItem>() : nullptr;
}

Vector3 StageManager::PlaceOf(const Weak<SceneObject>& object) const {
  if (!flyer || !object) return {};
  return flyer->Parent()->InverseTransformPoint(object->Position());
}

void StageManager::Glide(const Weak<SceneObject>& from, const Weak<SceneObject>& to, const Card* card, bool faceUp,
                         SmoothMovementManager::Speed speed) {
  if (!flyer || !from || !to) return;
  ++glides;
  movement.ClearAllMoves();
  flight.isUpdate = false;
  // The card shows on its way only: where it goes shows what lies there until it lands.
  awaited = to == stock ? nullptr : to;
  ShowBoard();
  ShowCard(flyer, card, faceUp);
  flyer->SetLocalEulerAngles({});
  flyer->SetLocalPosition(PlaceOf(from));
  movement.SetMovingSpeed(speed);
  movement.Move(
      card ? card->id : 0, PlaceOf(from), PlaceOf(to),
      [this](Vector3 place) {
        if (flyer) flyer->SetLocalPosition(place);
      },
      [this] {
        if (flyer) flyer->SetActive(false);
        awaited = nullptr;
        ShowBoard();
      });
}

void StageManager::ShowScorePop(const ClearRow::EffectPosition& effect) {
  const ClearRow::Burst burst = ClearRow::BurstFor(effect.score);
  if (burst.sound) PlaySound(burst.sound);
  const Weak<SceneObject> card = CardAt(effect.position);
  if (scorePop && card) {
    scorePop->SetActive(true);
    scorePop->SetLocalScale({0, 0, 1});
    scorePop->SetPosition(card->Position());
    if (scorePopText) scorePopText->SetText(String(ClearRow::LabelFor(effect.score)));
  }
  // The first burst that is not playing takes the points; while all play, the points pop up without one.
  Weak<ParticleSystem> stars;
  for (const Weak<ParticleSystem>& effect : particleEffects)
    if (effect && !effect->IsPlaying()) {
      stars = effect;
      break;
    }
  if (stars && card) {
    stars->Object()->SetPosition(card->Position());
    stars->size = burst.startSize;
    stars->color = burst.color;
    stars->speed = burst.radialSpeed;
    stars->sprite = burst.bigStar ? bigStar : smallStar;
    stars->Play();
  }
}

void StageManager::OnCardDance(std::function<void()> done) {
  if (!dance) {
    done();
    return;
  }
  // The table's cards give way to the dance while it shows, and so do the points still waiting to pop up over them.
  playArea->SetActive(false);
  clearRow.ClearQueue();
  dance->Show([this, done = std::move(done)] {
    // A show that ends because the player left brings no table back behind the end screen.
    if (logic.exited) return;
    if (playArea) playArea->SetActive(true);
    done();
  });
}

void StageManager::OnDealt() {
  if (popUpManager && popUpManager->Count() > 0) popUpManager->Close();
  movement.ClearAllMoves();
  clearRow.ClearQueue();
  flight.isUpdate = false;
  if (flyer) flyer->SetActive(false);
  awaited = nullptr;
  // The waste stays empty until the deal is laid out. A draw still waiting from the deal before goes with it.
  wasteHeld = true;
  drawingCard = false;
  // The cards fly from the stock onto their places, the first after 0.3 s and the others 0.03 s apart; the first deal
  // of the scene comes in silence.
  if (!firstDeal) PlaySound("cards_fan_out");
  firstDeal = false;
  // The stock takes presses again, and the action buttons wait until the deal is laid out: 0.3 s, a card every
  // 0.03 s, then 0.1 s.
  if (const auto draw = stock->GetComponent<Control>()) draw->SetInteractable(true);
  for (const Weak<Control>& button : buttonsAction)
    if (button) button->SetInteractable(false);
  constexpr float kFirstCard = 0.3f, kEachCard = 0.03f;
  dealLeft = kFirstCard + kEachCard * static_cast<float>(logic.peaks.GetLayout().Count()) + 0.1f;
  const float smoothTime = speeds.empty() ? 0.05f : speeds[0];
  for (int position = 0; position < logic.peaks.GetLayout().Count(); ++position) {
    const Weak<SceneObject> card = board->Child(position);
    if (!card || !stock) continue;
    if (const auto item = card->GetComponent<CardItem>())
      item->DealFrom(card->Parent()->InverseTransformPoint(stock->Position()),
                     kFirstCard + kEachCard * static_cast<float>(position), smoothTime,
                     [self = Weak<StageManager>(this), position] {
                       // A card dealt face up turns over as it lands.
                       if (!self) return;
                       self->ShowBoard();
                       if (!self->logic.peaks.FaceUp(position)) return;
                       if (const auto landed = self->CardItemAt(position)) landed->OpenCardAnim(true);
                     });
  }
  ShowBoard();
}

void StageManager::OnReturned(int position) {
  ShowBoard();
  const auto& card = logic.peaks.At(position);
  Glide(waste, CardAt(position), card ? &*card : nullptr, true, SmoothMovementManager::Speed::Undo);
}

void StageManager::OnTurned(int position, bool faceUp) {
  ShowBoard();
  // An uncovered card turns over; one that a taken-back play covers again shows its back at once.
  if (!faceUp) return;
  if (const auto item = CardItemAt(position)) item->OpenCardAnim(true);
}

void StageManager::OnDrawUndone() {
  ShowBoard();
  if (logic.peaks.Stock().empty()) return;
  // The card glides back as it lay on the waste and shows its back 0.03 s later.
  const Card card = logic.peaks.Stock().back();
  Glide(waste, stock, &card, true, SmoothMovementManager::Speed::Undo);
  CallAfter(kTurnDownSeconds, [this, card, glide = glides] {
    if (glide == glides && flyer && flyer->IsActive()) ShowCard(flyer, &card, false);
  });
}

void StageManager::TurnFirstWasteCard() {
  if (!wasteHeld) return;
  // The first card of the deal turns onto the waste as a draw does, with its sounds, and counts a move.
  wasteHeld = false;
  PlaySound("card_fly_into_deck");
  logic.CountFirstDraw();
  ShowBoard();
  clickMoveCard = false;
  CallAfter(kDrawSettleSeconds, [this] {
    clickMoveCard = true;
    if (const auto item = waste->GetComponent<CardItem>()) item->OpenCardAnim(true);
  });
  PlaySound("card_impact");
}

void StageManager::OnShake(int position) {
  if (position < 0) return;
  if (const auto card = CardAt(position); card)
    if (const auto item = card->GetComponent<CardItem>()) item->Shake();
}

void StageManager::OnPetReaction(bool positive) {
  if (!arcadePet) return;
  if (positive)
    arcadePet->PetPositiveReaction();
  else
    arcadePet->PetNegativeReaction();
}

void StageManager::OnClickAnywhere() {
  if (hint) hint->SetActive(false);
  hintLeft = 0;
}

void StageManager::Tap(int position) {
  // Only a card that can be clicked takes the touch: a face-down card, an empty place or a blocked table leave the
  // hint's marker where it is.
  if (logic.stopInput || wasteHeld || !logic.peaks.CanClick(position)) return;
  OnClickAnywhere();
  if (cardMoving || !logic.Tap(position)) return;
  // The card lands with its sound 0.2 s after it leaves, whatever its flight takes, and the table settles meanwhile.
  cardMoving = true;
  CallAfter(kImpactSeconds, [this] {
    cardMoving = false;
    PlaySound("card_impact");
  });
  clickMoveCard = false;
  CallAfter(kPlaySettleSeconds, [this] { clickMoveCard = true; });
  PlaySound("card_fly_into_deck");
}

void StageManager::OnPressMoveCard() {
  OnClickAnywhere();
  if (logic.stopInput || logic.isGameOver || drawingCard) return;
  // A draw asked for while the deal is laid out waits for its first waste card, and is then made.
  drawingCard = true;
  if (clickMoveCard && !wasteHeld) DrawNow();
}

void StageManager::DrawNow() {
  drawingCard = false;
  if (logic.stopInput || logic.isGameOver) return;
  // A press on the stock sounds like a draw, also when the stock is empty.
  PlaySound("card_fly_into_deck");
  if (logic.Draw()) {
    clickMoveCard = false;
    CallAfter(kDrawSettleSeconds, [this] { clickMoveCard = true; });
  }
  PlaySound("card_impact");
}

void StageManager::OnMissedMove(int) {
  // The card that the drawn one covered is the one that could have been played on.
  const auto& pile = logic.peaks.Waste();
  if (pile.size() >= 2) ShakeHintCard(pile[pile.size() - 2], false);
}

void StageManager::ShakeHintCard(const Card& wasteCard, bool marked) {
  CallAfter(kShakeHintSeconds, [this, wasteCard, marked] {
    const int position = logic.peaks.HintFor(wasteCard);
    if (marked)
      OnHintBlink(position);
    else
      OnShake(position);
  });
}

void StageManager::OnUndoPressed() {
  OnClickAnywhere();
  if (logic.Undo()) PlaySound("card_impact");
}

void StageManager::OnHintsPressed() {
  OnClickAnywhere();
  if (logic.isGameOver) return;
  if (!logic.HasHint()) {
    // Nothing fits and the stock is empty: say so.
    for (const auto& object : noHintDetectedObjs)
      if (object) object->SetActive(true);
    noHintLeft = kBannerSeconds;
    return;
  }
  if (!logic.peaks.Waste().empty()) ShakeHintCard(logic.peaks.Waste().back(), true);
}

void StageManager::QuitGame() { logic.Quit(); }

void StageManager::OnNewPressed() {
  if (!newGameList) return;
  playClicked = !playClicked;
  if (newGameList->isOpened()) {
    newGameList->hide();
    playClicked = false;
    return;
  }
  OnClickAnywhere();
  const auto close = [this] {
    playClicked = false;
    if (newGameList) newGameList->hide();
  };
  newGameList->show({ButtonModel().setTitle("Random Shuffle").setAction([this, close] {
                       close();
                       OnNewGamePressed(true);
                       logic.randomDeal = true;
                       logic.isCalendarGame = false;
                     }),
                     ButtonModel().setTitle("Winning Deal").setAction([this, close] {
                       close();
                       logic.randomDeal = logic.isCalendarGame = false;
                       OnNewGamePressed(false);
                     }),
                     ButtonModel().setTitle("Restart This Game").setAction([this, close] {
                       close();
                       OnRestartPressed();
                     })});
}

void StageManager::OnNewGamePressed(bool random) {
  if (logic.stopInput || logic.exited) return;
  logic.randomDeal = random;
  OnClickAnywhere();
  logic.GeneralNewGame();
}

void StageManager::OnRestartPressed() {
  OnClickAnywhere();
  if (logic.isGameOver) return;
  logic.Restart();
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
    // A card of the deal shows its back until it has landed.
    const auto item = CardItemAt(position);
    const Weak<SceneObject> place = board->Child(position);
    ShowCard(place, card && place != awaited ? &*card : nullptr, peaks.FaceUp(position) && !(item && item->Dealing()));
  }
  const auto& pile = peaks.Waste();
  const size_t shown = pile.size() - (awaited == waste && !pile.empty() ? 1 : 0);
  ShowCard(waste, shown == 0 || wasteHeld ? nullptr : &pile[shown - 1], true);
  stockCount->SetText(static_cast<int>(peaks.Stock().size()) + (wasteHeld ? 1 : 0));
  if (const auto panel = stock->GetComponent<Panel>()) panel->SetAlpha(peaks.Stock().empty() ? 0.3f : 1);
}

void StageManager::OnPlayed(int position, int) {
  ShowBoard();
  const Weak<SceneObject> from = CardAt(position);
  if (!flyer || !from || logic.peaks.Waste().empty()) return;
  movement.ClearAllMoves();
  awaited = waste;
  ShowBoard();
  ShowCard(flyer, &logic.peaks.Waste().back(), true);
  flight.Move(PlaceOf(from), PlaceOf(waste));
  flyer->SetLocalPosition(flight.p0);
  spin = 0;
}

void StageManager::OnDrawn() {
  ShowBoard();
  if (!logic.peaks.Waste().empty())
    Glide(stock, waste, &logic.peaks.Waste().back(), true, SmoothMovementManager::Speed::Deck);
}

void StageManager::OnRefused(int position) {
  PlaySound("select_card");
  OnShake(position);
}

void StageManager::OnScoreChanged(int score) { hud->SetScores(score); }

void StageManager::OnLevelChanged(int level) { hud->SetLevel(level); }

void StageManager::OnTimeShown(int seconds) {
  timeText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void StageManager::OnMovesChanged(int moves) { hud->SetMoves(moves); }

void StageManager::OnHintBlink(int position) {
  if (!hint) return;
  const Weak<SceneObject> target = position >= 0 ? board->Child(position) : stock;
  if (!target) return;
  hint->SetActive(true);
  hint->SetParent(target, Keep::Local);
  // The hinted card shakes as its marker blinks.
  OnShake(position);
  hintLeft = kHintSeconds;
}

void StageManager::OnNextDealBanner() {
  nextRound->SetActive(true);
  if (const auto banner = nextRound->GetComponent<Banner>()) banner->Drop();
  bannerLeft = kBannerSeconds;
}

void StageManager::OnGameOverText(const std::string& text) {
  // The board stops drawing.
  if (const auto draw = stock->GetComponent<Control>()) draw->SetInteractable(false);
  gameOverText->SetActive(true);
  if (const auto banner = gameOverText->GetComponent<Banner>()) banner->Drop();
  if (const auto label = gameOverText->FindInChildren<Label>(Inactive::Include)) label->SetText(String(text));
}

void StageManager::OnExit() {
  // The end screen stands alone: the table, the dancing cards and the HUD go.
  playArea->SetActive(false);
  if (dance) dance->Stop();
  for (const auto& object : hudGameObjects)
    if (object) object->SetActive(false);
  // The end screen takes the place of the game's own windows.
  if (popUpManager) popUpManager->Object()->SetActive(false);
  if (newGameList) newGameList->hide();
  ShowGameOverScreen(this);
  if (backgroundCanvas) backgroundCanvas->SetOrder(0);
}

void StageManager::PlaySound(const char* name) {
  if (sounds) sounds->PlaySound(name);
}

int StageManager::GetScore(PlxOID) const { return logic.Score(); }

}  // namespace pelluna::Solitaire
