/*
 * Runs a card show in three timed phases: cards fly to the first point of their figures, circle
 * round them, then scatter out of the area. Start measures the figure set, lays the cards at the
 * centre and arms the show; Step then drives FlyIn, Round and the fly-off, which all write the
 * shared `positions`. `workAnimationTime` is the clock of the current phase and goes back to 0 at
 * each change. DirectStop ends every show and hands control back through the callback.
 */
#include "minigames/solitaire/model/Dance.h"

#include <algorithm>
#include <cmath>

#include "core/diagnostics/Error.h"

namespace pelluna::Solitaire {

void DancerData::Add(std::vector<Vector2> points, int cards, float lapTime) {
  track.push_back(std::move(points));
  cardCount.push_back(cards);
  circleTime.push_back(lapTime);
}

// Must run before the other measures are read, and also sets all laps back to their start. A list
// of no points or one point has length 0, so a figure whose name was not found is refused here.
bool DancerData::Init() {
  const size_t count = track.size();
  trackLength.assign(count, 0);
  trackDeltaNode.assign(count, {});
  currentTime.assign(count, 0);
  isLoop.assign(count, false);
  for (size_t i = 0; i < count; ++i) {
    if (cardCount[i] < 1) return false;
    const auto& points = track[i];
    for (size_t k = 0; k < points.size(); ++k) {
      // The modulo joins the last point to the first, so the closing side counts toward the
      // length.
      const float length = (points[(k + 1) % points.size()] - points[k]).Magnitude();
      trackDeltaNode[i].push_back(length);
      trackLength[i] += length;
    }
    if (trackLength[i] <= 0 || circleTime[i] <= 0) return false;
  }
  return true;
}

void DancerData::AddTimeToCircle(int i, float seconds) {
  currentTime[i] += seconds;
  // The remainder is kept so that the lap stays smooth over uneven steps: with a lap of 4 s, 3.9 s
  // plus 0.2 s goes on at 0.1 s. `isLoop` stays set from then on.
  if (currentTime[i] > circleTime[i]) {
    currentTime[i] = std::fmod(currentTime[i], circleTime[i]);
    isLoop[i] = true;
  }
}

// Walks the sides until the target length falls within one. On a square of side 1, `t` = 0.625 is
// length 2.5: two sides are passed and the point lies half way along the third. A `t` above 1
// finds no side and gives (0, 0).
Vector2 DancerData::CalculatePosition(int i, float t) const {
  const float target = t * trackLength[i];
  const auto& points = track[i];
  float before = 0;
  for (size_t k = 0; k < points.size(); ++k) {
    const float length = trackDeltaNode[i][k];
    if (before + length >= target) {
      // Two equal neighbouring points make a side of length 0, which must not be divided by.
      const float along = length > 0 ? std::clamp((target - before) / length, 0.0f, 1.0f) : 0;
      return points[k] + (points[(k + 1) % points.size()] - points[k]) * along;
    }
    before += length;
  }
  return {0, 0};
}

// With 4 cards and `t` = 0.1 the places are taken at 0.1, 0.35, 0.6 and 0.85 and then reversed, so
// card k comes out (k + 1) / n of a lap behind `t`. Round relies on this order.
std::vector<Vector2> DancerData::GetTrackPivots(int i, float t) const {
  const int n = cardCount[i];
  std::vector<Vector2> pivots;
  for (int k = 0; k < n; ++k) {
    pivots.push_back(CalculatePosition(i, t));
    t += 1.0f / n;
    if (t > 1) t -= 1;
  }
  std::reverse(pivots.begin(), pivots.end());
  return pivots;
}

void DancerCard::SetFlyToStart(Vector2 from, Vector2 to, float time) {
  fromStartPosition = from;
  toStartPosition = to;
  totalTimeStartFlying = time;
  currentTimeStartFlying = 0;
  isFlyingToStart = true;
}

Vector2 DancerCard::NextFrameToStart(float seconds) {
  if (!isFlyingToStart) throw InvalidOperationError("Flying mode is not activated.");
  currentTimeStartFlying = std::min(currentTimeStartFlying + seconds, totalTimeStartFlying);
  // The flag drops in the same step that returns the end point, so a further call without a new
  // SetFlyToStart throws. A flight time of 0 lands at once.
  if (currentTimeStartFlying >= totalTimeStartFlying) isFlyingToStart = false;
  const float along =
      totalTimeStartFlying > 0 ? std::clamp(currentTimeStartFlying / totalTimeStartFlying, 0.0f, 1.0f) : 1;
  return fromStartPosition + (toStartPosition - fromStartPosition) * along;
}

// Each entry is a figure's name, its number of cards and its lap time in seconds. The cards of
// each row add up to 52: with fewer, the rest would stay at the centre until the fly-off; any
// beyond would be skipped by the `kCards` bounds.
std::vector<std::vector<std::tuple<std::string, int, float>>> DanceManager::DanceTable() {
  using Row = std::vector<std::tuple<std::string, int, float>>;
  const auto same = [](const std::string& stem, int from, int to, int cards, float seconds) {
    Row row;
    for (int k = from; k <= to; ++k) row.emplace_back(stem + std::to_string(k), cards, seconds);
    return row;
  };
  // 12 cards on the first line and 5 on each of the other eight make the 52.
  Row lines{{"CirclLines1", 12, 8}};
  for (int k = 2; k <= 9; ++k) lines.emplace_back("CirclLines" + std::to_string(k), 5, 4);
  return {
      {{"Star", 52, 5}},
      {{"LeftArrow", 13, 2}, {"RightArrow", 13, 2}, {"CenterCircl", 26, 4}},
      {{"Perimetre", 52, 12}},
      {{"TriangleUp", 26, 7}, {"TriangleDown", 26, 12}},
      {{"Star", 30, 5}, {"Perimetre", 22, 12}},
      {{"Perimetre", 19, 6}, {"Perimetre2", 14, 10}, {"Perimetre3", 11, 8}, {"Perimetre4", 8, 12}},
      {{"PerTraingles1", 26, 6}, {"PerTraingles2", 26, 6}},
      same("PerTraingles", 1, 4, 13, 6),
      {{"ScheduleTraingles1", 26, 12}, {"ScheduleTraingles2", 26, 12}},
      same("ScheduleTraingles", 1, 4, 13, 12),
      {{"ScheduleUp", 26, 9}, {"ScheduleDown", 26, 9}},
      {{"OECDCircl", 26, 12}, {"OECDArrow1", 13, 8}, {"OECDArrow2", 13, 8}},
      {{"VerLine", 26, 8}, {"HorLine", 26, 8}},
      {{"MountUp", 26, 10}, {"MountDown", 26, 10}},
      {{"Fountain", 52, 8}},
      same("MalteseCross", 1, 4, 13, 6),
      same("BigMalCross", 1, 4, 13, 4),
      {{"CirclVerHor1", 26, 6}, {"CirclVer2", 13, 12}, {"CirclHor3", 13, 12}},
      {{"LiliyaLeft1", 13, 6}, {"LiliyaRight2", 13, 6}, {"LiliyaCentr3", 16, 6}, {"LiliyaHor4", 10, 4}},
      lines,
      same("Atom", 1, 4, 13, 8),
      {{"Triquctrum1", 25, 9}, {"Triquctrum2", 9, 10}, {"Triquctrum3", 9, 10}, {"Triquctrum4", 9, 10}},
      {{"Circulation", 52, 26}},
      same("FourSquare", 1, 4, 13, 8),
      {{"QuadroStar1", 26, 10}, {"QuadroStar2", 13, 10}, {"QuadroStar3", 13, 10}},
      {{"Labirint1", 26, 13}, {"Labirint2", 26, 13}},
      {{"Magendovid1", 26, 9}, {"Magendovid2", 26, 9}},
      {{"Hurt1", 26, 13}, {"Hurt2", 26, 13}},
      {{"Peak1", 39, 6}, {"Peak2", 13, 10}},
      {{"Cross1", 13, 8}, {"Cross2", 13, 6}, {"Cross3", 13, 6}, {"Cross4", 13, 6}},
      {{"ThreeCross", 52, 12}},
  };
}

DancerData DanceManager::FigureSet(int row, const std::map<std::string, std::vector<Vector2>>& figures) {
  DancerData data;
  const auto table = DanceTable();
  if (row < 0 || row >= static_cast<int>(table.size())) return data;
  for (const auto& [name, cards, seconds] : table[row]) {
    const auto found = figures.find(name);
    // An unknown name still adds a figure, with no points, so that DancerData::Init rejects the
    // whole set instead of showing part of it.
    data.Add(found == figures.end() ? std::vector<Vector2>{} : found->second, cards, seconds);
  }
  return data;
}

void DanceManager::Init(Vector2 areaSize, DancerData data) {
  size = areaSize;
  dancerData = std::move(data);
  // Fresh cards also clear the flying flags that a show cut short may have left set.
  danceCard.assign(kCards, {});
  positions.assign(kCards, size * 0.5f);
  startOutsizeCardPos.assign(kCards, {});
  finalOutsizeCardPos.assign(kCards, {});
  inited = true;
}

void DanceManager::Run(std::function<void()> done) {
  callback = std::move(done);
  visible = true;
  workAnimationTime = startDeckCurrentTime = 0;
  isAnimate = isWakingDeck = true;
  isCircleAnimate = isOutsideFlying = false;
}

bool DanceManager::Start(Vector2 areaSize, DancerData data, std::function<void()> done) {
  // Measured before anything is changed; a set that passes has points in each figure, which FlyIn
  // needs when it takes the first one.
  if (!data.Init()) {
    if (done) done();
    return false;
  }
  Init(areaSize, std::move(data));
  Run(std::move(done));
  return true;
}

// Figures own consecutive stretches of the cards: with counts 26, 13 and 13, figure 2 begins at
// card 39.
int DanceManager::FirstCard(int figure) const {
  int first = 0;
  for (int i = 0; i < figure; ++i) first += dancerData.CardCount(i);
  return first;
}

void DanceManager::FlyIn(float seconds) {
  startDeckCurrentTime = std::min(startDeckCurrentTime + seconds, WAKE_UP_DECK_TIME);
  for (int i = 0; i < dancerData.Count(); ++i) {
    const int first = FirstCard(i), n = dancerData.CardCount(i);
    // The share of cards woken grows to the whole at 2 s, whatever the figure's size: of 26 cards,
    // 13 are on their way after 1 s. The last ones need 0.6 s more, which Step waits for.
    const int woken = static_cast<int>(std::floor(startDeckCurrentTime * 0.5f * n));
    for (int k = first; k < first + std::min(woken, n) && k < kCards; ++k) {
      DancerCard& card = danceCard[k];
      // A landed card has its flag cleared, so it gets a new flight from the start point to that
      // same point and stays there.
      if (!card.isFlyingToStart) {
        card.SetFlyToStart(positions[k], Place(dancerData.Track(i).front()), START_FLY_TIME);
      } else {
        positions[k] = card.NextFrameToStart(seconds);
      }
    }
  }
}

void DanceManager::Round(float seconds) {
  for (int i = 0; i < dancerData.Count(); ++i) {
    const int first = FirstCard(i), n = dancerData.CardCount(i);
    dancerData.AddTimeToCircle(i, seconds);
    const float t = dancerData.NormalizeCircleTime(i);
    // On the first lap cards leave the start point one by one. With 4 cards at `t` = 0.5 two are
    // placed, card 0 at a quarter of the figure and card 1 just at the start; the others wait.
    // Once looped, all of them move.
    const int placed = dancerData.IsLoop(i) ? n : static_cast<int>(std::floor(n * t));
    const std::vector<Vector2> pivots = dancerData.GetTrackPivots(i, t);
    for (int k = 0; k < placed && first + k < kCards; ++k) positions[first + k] = Place(pivots[k]);
  }
}

void DanceManager::CreateFinalCardPosition() {
  for (int k = 0; k < kCards; ++k) {
    const Vector2 from = positions[k];
    Vector2 to;
    // The range reaches one area size beyond the edge on the card's own side, so cards mostly
    // scatter outward; a point inside the area is drawn again, as the card would otherwise end in
    // view.
    do {
      to.x = from.x > size.x / 2 ? random.Range(0.0f, 2 * size.x) : random.Range(-size.x, size.x);
      to.y = from.y > size.y / 2 ? random.Range(0.0f, 2 * size.y) : random.Range(-size.y, size.y);
    } while (to.x > 0 && to.x < size.x && to.y > 0 && to.y < size.y);
    startOutsizeCardPos[k] = from;
    finalOutsizeCardPos[k] = to;
  }
}

void DanceManager::Step(float seconds) {
  if (!isAnimate) return;
  workAnimationTime += seconds;
  if (isWakingDeck) {
    FlyIn(seconds);
    if (workAnimationTime > WAKE_UP_DECK_TIME + START_FLY_TIME) {
      isWakingDeck = false;
      workAnimationTime = 0;
      isCircleAnimate = true;
    }
  } else if (isCircleAnimate) {
    Round(seconds);
    if (workAnimationTime > autoStopTime) DanceStop();
  }
  // Not part of the chain above, so after DanceStop during the wake-up these places replace the
  // ones FlyIn has just written.
  if (isOutsideFlying) {
    // Reaches 1 after 0.5 s; at 0.25 s the cards are half way out.
    const float along = std::clamp(2 * workAnimationTime, 0.0f, 1.0f);
    for (int k = 0; k < kCards; ++k)
      positions[k] = startOutsizeCardPos[k] + (finalOutsizeCardPos[k] - startOutsizeCardPos[k]) * along;
    if (along >= 1) DirectStop();
  }
}

void DanceManager::DanceStop() {
  if (!isAnimate) return;
  // Takes the cards' places at this moment as the start of the fly-off, so they leave from
  // wherever they are.
  CreateFinalCardPosition();
  workAnimationTime = 0;
  isCircleAnimate = false;
  isOutsideFlying = true;
}

void DanceManager::DirectStop() {
  visible = false;
  isAnimate = isWakingDeck = isCircleAnimate = isOutsideFlying = false;
  workAnimationTime = startDeckCurrentTime = 0;
  positions.assign(kCards, {});
  // The callback is taken out before it runs and after the state is reset, so it can start another
  // show without losing that show's callback, and a second stop does not run it again.
  if (auto done = std::exchange(callback, nullptr)) done();
}

}  // namespace pelluna::Solitaire
