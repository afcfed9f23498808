#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/math/Random.h"
#include "core/math/Vector2.h"

namespace pelluna::Solitaire {

/// The closed figures of one show, their points fractions of the dance area, each run by a stretch of the 52 cards.
class DancerData {
 public:
  void Add(std::vector<Vector2> points, int cardCount, float circleTime);
  /// Measures the figures; false when one has no length, no cards or no lap time. A set of no figures is valid.
  bool Init();
  int Count() const { return static_cast<int>(track.size()); }
  int CardCount(int i) const { return cardCount[i]; }
  float CircleTime(int i) const { return circleTime[i]; }
  /// Time into the lap; past a lap it keeps the remainder and the figure counts as looped.
  void AddTimeToCircle(int i, float seconds);
  float NormalizeCircleTime(int i) const { return currentTime[i] / circleTime[i]; }
  bool IsLoop(int i) const { return isLoop[i]; }
  const std::vector<float>& TrackDeltaNode(int i) const { return trackDeltaNode[i]; }
  float TrackLength(int i) const { return trackLength[i]; }
  /// The point a fraction `t` of the way round the figure, from its first point.
  Vector2 CalculatePosition(int i, float t) const;
  /// The places of the figure's cards at `t`, evenly spaced round it, last first.
  std::vector<Vector2> GetTrackPivots(int i, float t) const;
  const std::vector<Vector2>& Track(int i) const { return track[i]; }

 private:
  std::vector<std::vector<Vector2>> track;
  std::vector<int> cardCount;
  std::vector<float> circleTime, trackLength, currentTime;
  std::vector<std::vector<float>> trackDeltaNode;
  std::vector<bool> isLoop;
};

/// One card's flight to the start of its figure.
struct DancerCard {
  bool IsSleep() const { return !isFlyingToStart && !isFlyingInfinity; }
  void SetFlyToStart(Vector2 from, Vector2 to, float time);
  /// Fails unless the card is flying.
  Vector2 NextFrameToStart(float seconds);

  bool isFlyingToStart = false, isFlyingInfinity = false;
  Vector2 fromStartPosition, toStartPosition;
  float totalTimeStartFlying = 0, currentTimeStartFlying = 0;
};

/// The card dance after a won deal: the cards fly in small groups from the centre to their figures for 2.6 s, run
/// round them for 20 s and fly off the area in 0.5 s; then the show's callback runs. `Hide` cuts it short.
class DanceManager {
 public:
  static constexpr float autoStopTime = 20, WAKE_UP_DECK_TIME = 2, START_FLY_TIME = 0.6f;
  static constexpr int kCards = 52;

  /// The figure sets of the shows, in turn, by the figures' names.
  static std::vector<std::vector<std::tuple<std::string, int, float>>> DanceTable();
  /// The figure set of a row of the table, from the named point lists; a row that is not there gives an empty set.
  static DancerData FigureSet(int row, const std::map<std::string, std::vector<Vector2>>& figures);

  DanceManager() : random(0) {}
  /// Places all cards at the centre of an area of that size.
  void Init(Vector2 size, DancerData data);
  void Run(std::function<void()> callback);
  /// Measures the figure set and runs a show of it in an area of that size; a set that does not measure up shows
  /// nothing and calls `callback` at once, so that what waits for the show goes on. False then.
  bool Start(Vector2 size, DancerData data, std::function<void()> callback);
  void Step(float seconds);
  void DirectStop();
  /// Goes straight to the fly-off.
  void DanceStop();
  void CreateFinalCardPosition();

  bool IsAnimate() const { return isAnimate; }
  bool Visible() const { return visible; }
  /// Each card's place in the area, its lower left corner at (0, 0).
  const std::vector<Vector2>& Positions() const { return positions; }
  bool isWakingDeck = false, isCircleAnimate = false, isOutsideFlying = false;
  Random random;

 private:
  void FlyIn(float seconds);
  void Round(float seconds);
  Vector2 Place(Vector2 point) const { return {point.x * size.x, point.y * size.y}; }
  int FirstCard(int figure) const;

  Vector2 size;
  DancerData dancerData;
  std::vector<DancerCard> danceCard;
  std::vector<Vector2> positions, startOutsizeCardPos, finalOutsizeCardPos;
  std::function<void()> callback;
  float startDeckCurrentTime = 0, workAnimationTime = 0;
  bool isAnimate = false, inited = false, visible = false;
};

}  // namespace pelluna::Solitaire
