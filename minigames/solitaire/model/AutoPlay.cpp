/*
 * Plays a shuffled three-peaks deal with random legal moves and hands back the deck only when that
 * run completes, so a returned deal has been won at least once.
 */
#include "minigames/solitaire/model/AutoPlay.h"

namespace pelluna::Solitaire {

int AutoPlayGame::GetHint(const Peaks& peaks) {
  std::vector<int> candidates;
  for (int position = 0; position < peaks.GetLayout().Count(); ++position)
    if (peaks.CanPlay(position)) candidates.push_back(position);
  // With -1, PlayOne draws instead, and gives up once the draw fails too.
  return candidates.empty() ? -1 : deal.random.Pick(candidates);
}

std::optional<DataWinningMode> AutoPlayGame::PlayOne(int mode) {
  PeaksEvents quiet;
  Peaks peaks(quiet, Layout::ThreePeaks());
  std::vector<Card> cards = deal.NewDeck();
  deal.ShuffleList(cards, 5);
  // Recorded before the first draw, in dealing order.
  DataWinningMode record{mode, cards};
  peaks.Deal(cards);
  while (!peaks.Complete()) {
    const int hint = GetHint(peaks);
    if (hint >= 0)
      peaks.Play(hint);
    else if (!peaks.Draw())
      return std::nullopt;
  }
  return record;
}

}  // namespace pelluna::Solitaire
