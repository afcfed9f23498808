#include "minigames/solitaire/model/Peaks.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/diagnostics/Error.h"

namespace pelluna::Solitaire {

Layout Layout::ThreePeaks() {
  // Rows: 3 peak tops (0-2), 6 (3-8), 9 (9-17), and the bottom row of 10 (18-27).
  Layout layout;
  layout.coveredBy.resize(28);
  for (int peak = 0; peak < 3; ++peak) {
    layout.coveredBy[peak] = {3 + 2 * peak, 4 + 2 * peak};
    for (int k = 0; k < 2; ++k) layout.coveredBy[3 + 2 * peak + k] = {9 + 3 * peak + k, 10 + 3 * peak + k};
  }
  for (int m = 0; m < 9; ++m) layout.coveredBy[9 + m] = {18 + m, 19 + m};
  return layout;
}

std::vector<std::pair<int, int>> Layout::ThreePeaksPlaces() {
  // Columns in half cards from the left edge of the bottom row, rows from the top.
  std::vector<std::pair<int, int>> places;
  for (int peak = 0; peak < 3; ++peak) places.push_back({0, 3 + 6 * peak});
  for (int peak = 0; peak < 3; ++peak)
    for (int k = 0; k < 2; ++k) places.push_back({1, 2 + 6 * peak + 2 * k});
  for (int peak = 0; peak < 3; ++peak)
    for (int k = 0; k < 3; ++k) places.push_back({2, 1 + 6 * peak + 2 * k});
  for (int m = 0; m < 10; ++m) places.push_back({3, 2 * m});
  return places;
}

Peaks::Peaks(PeaksEvents& events, Layout layoutOfPeaks) : events(events), layout(std::move(layoutOfPeaks)) {
  covers.resize(layout.Count());
  for (int position = 0; position < layout.Count(); ++position)
    for (const int cover : layout.coveredBy[position]) covers[cover].push_back(position);
  positions.resize(layout.Count());
  faceUp.resize(layout.Count());
}

void Peaks::Deal(const std::vector<Card>& cards) {
  if (static_cast<int>(cards.size()) <= layout.Count()) throw ArgumentError("A deal needs a card for the waste");
  executor.Reset();
  dealt = cards;
  for (int position = 0; position < layout.Count(); ++position) {
    positions[position] = cards[position];
    faceUp[position] = layout.coveredBy[position].empty();
    positions[position]->opened = faceUp[position];
  }
  waste = {cards[layout.Count()]};
  waste.back().opened = true;
  stock.assign(cards.rbegin(), cards.rend() - layout.Count() - 1);
  for (Card& card : stock) card.opened = false;
  CountDraw();  // the first waste card counts as a draw
  events.OnDealt();
}

bool Peaks::Fits(const Card& a, const Card& b) {
  const int apart = std::abs(a.rank - b.rank);
  return apart == 1 || apart == 12;
}

bool Peaks::CanClick(int position) const {
  return position >= 0 && position < layout.Count() && positions[position] && faceUp[position];
}

bool Peaks::CanPlay(int position) const {
  return CanClick(position) && !waste.empty() && Fits(*positions[position], waste.back());
}

void Peaks::Open(int position, bool up) {
  if (!positions[position] || faceUp[position] == up) return;
  faceUp[position] = up;
  positions[position]->opened = up;
  events.OnTurned(position, up);
}

void Peaks::UpdateCovered(int position) {
  for (const int covered : covers[position]) {
    const auto& by = layout.coveredBy[covered];
    Open(covered, std::none_of(by.begin(), by.end(), [&](int cover) { return positions[cover].has_value(); }));
  }
}

void Peaks::AddScore(int amount) {
  score += amount;
  events.OnScoreChanged(score);
}

bool Peaks::Play(int position) {
  if (!CanClick(position)) return false;
  if (!CanPlay(position)) {
    events.OnRefused(position);
    return false;
  }
  const int points = 50 + 5 * sequenceBonusPoints;
  auto play = std::make_shared<CommandSequence>();
  play->Add(std::make_shared<ActionCommand>([this, points] { AddScore(points); }, [this, points] { AddScore(-points); },
                                            "ScoringCommand"));
  play->Add(std::make_shared<ActionCommand>(
      [this, position, points] {
        waste.push_back(*positions[position]);
        positions[position].reset();
        faceUp[position] = false;
        events.OnPlayed(position, points);
        UpdateCovered(position);
      },
      [this, position] {
        positions[position] = waste.back();
        faceUp[position] = true;
        waste.pop_back();
        events.OnReturned(position);
        UpdateCovered(position);
      },
      "MoveCardCommand"));
  executor.Execute(play, true);
  ++sequenceBonusPoints;
  negativeSequence = 0;
  if (sequenceBonusPoints % 5 == 0) events.OnPetReaction(true);
  return true;
}

void Peaks::CountDraw() {
  if (sequenceBonusPoints == 0) ++negativeSequence;
  sequenceBonusPoints = 0;
  if (negativeSequence > 2) {
    events.OnPetReaction(false);
    negativeSequence = 0;
  }
}

bool Peaks::Draw() {
  CountDraw();
  if (stock.empty()) return false;
  executor.Execute(std::make_shared<ActionCommand>(
                       [this] {
                         waste.push_back(stock.back());
                         waste.back().opened = true;
                         stock.pop_back();
                         events.OnDrawn();
                       },
                       [this] {
                         stock.push_back(waste.back());
                         stock.back().opened = false;
                         waste.pop_back();
                         events.OnDrawUndone();
                       },
                       "ShiftDeckCommand"),
                   true);
  return true;
}

bool Peaks::Undo() {
  if (!executor.HasCommands()) return false;
  executor.Unexecute();
  return true;
}

bool Peaks::Complete() const {
  return std::none_of(positions.begin(), positions.end(), [](const auto& card) { return card.has_value(); });
}

int Peaks::Hint() const {
  for (int position = layout.Count() - 1; position >= 0; --position)
    if (CanPlay(position)) return position;
  return -1;
}

bool Peaks::Blocked() const { return stock.empty() && Hint() < 0; }

}  // namespace pelluna::Solitaire
