#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/object/Counted.h"
#include "minigames/frame/GameHost.h"
#include "protocol/model/PlxOID.h"
#include "world/quests/games/IScoreData.h"

namespace pelluna {

class GameStartUpData;
class GameView;

/// Hosts a game in its tests, with no arcade, quest or session: it keeps what the game reports and asks for, and
/// answers at once (promises still settle on the next frame, see RunFrames).
class FakeGameHost : public GameHost {
 public:
  /// One report, as the game gave it.
  struct Sent {
    int score = 0;
    int level = 0;
    int exit = 0;
    int difficulty = 0;

    bool operator==(const Sent&) const = default;
  };

  /// An end screen that was shown. It keeps values only, since the game itself may be the score data.
  struct Screen {
    Sent score;
    int awards = 0;
    /// The start-up data that the game was started with.
    bool startedByHost = false;
  };

  /// Hosts the view and starts it, as the loader would. The start-up data has no quest.
  void Start(GameView& view);

  int CashForPoints(int points) override;
  Promise<Awards> Report(Ref<IScoreData> score) override;
  void ShowEndScreen(Ref<GameEndStateObject> endState) override;
  void ReportFailed() override { ++failures; }
  bool IsMultiplayer() const override { return multiplayer; }

  int PlaysLeft() const override { return playsLeft; }
  bool IsTokenPlay() const override { return tokenPlay; }
  Promise<int> Tokens() override { return Promise<int>::Resolved(tokens); }
  void Replay() override { ++replays; }

  void ReturnToWorld() override { ++returns; }

  bool Switch(const String& name) const override;
  void SetSwitch(const String& name, bool on) override { switches[std::string(name.View())] = on; }

  int64_t Seed() override { return seed; }
  Ref<PlxPlayerAvatar> Pet() const override { return pet; }
  Promise<List<Ref<PlxPlayerAvatar>>> Pets() override;
  Promise<String> Configuration() override;

  // What the game is given.

  /// Points per coin; 0 pays nothing.
  int pointRatio = 1;
  /// The player whose score is reported; a game for two tells them apart by it.
  PlxOID player;
  bool multiplayer = false;
  int playsLeft = 3;
  bool tokenPlay = false;
  int tokens = 0;
  int64_t seed = 1;
  /// What every accepted report wins.
  Awards awards = Awards::Create();
  /// Reports are rejected.
  bool refusesReports = false;
  Ref<PlxPlayerAvatar> pet;
  List<Ref<PlxPlayerAvatar>> pets = List<Ref<PlxPlayerAvatar>>::Create();
  std::map<std::string, bool, std::less<>> switches;
  /// The quest's configuration text; none rejects the request for it.
  std::optional<std::string> configuration;

  // What the game did.

  /// Every report, also those that came too late to count.
  std::vector<Sent> reports;
  /// Those that counted: the first of the play.
  int accepted = 0;
  std::vector<Screen> endScreens;
  int failures = 0;
  int replays = 0;
  int returns = 0;

 private:
  static Sent Of(const IScoreData& score, PlxOID player);

  Ref<GameStartUpData> startUpData;
};

/// A score report that gives the same values for every player.
struct FixedScore : Counted, IScoreData {
  explicit FixedScore(FakeGameHost::Sent values) : values(values) {}
  int GetScore(PlxOID) const override { return values.score; }
  int GetLevel() const override { return values.level; }
  int GetExit() const override { return values.exit; }
  int GetDifficulty() const override { return values.difficulty; }

  FakeGameHost::Sent values;
};

}  // namespace pelluna
