/*
 * Plays timelines on a figure and checks activity spans, clips, signals and sounds against the
 * time reached. Play builds the figure with an inactive Pause child and a finished handler, then
 * starts the player. Most tests share kStory, whose times make the expected values easy to work
 * out. Signals and the finished call land in the log in hand, which is emptied when read.
 */
#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/animation/AnimationFixture.h"

namespace pelluna {
namespace {

class Pauser : public Component {
  // Acts as soon as the timeline activates its object, which means in the middle of the player's
  // own update.
  void OnEnable() override { FindInParents<TimelinePlayer>()->Pause(); }
};
PELLUNA_COMPONENT(Pauser);

class TimelineTest : public AnimationFixture {
 protected:
  void Play(const std::string& timeline) {
    Build("/Pause: {active: false, Pauser: ~}\nTimelinePlayer:\n  onFinished: Note(finished)\n  timeline:" + timeline);
    player = figure->GetComponent<TimelinePlayer>();
    player->Play();
  }

  // Body has gaps between its clips, at 0 to 1 and 2 to 3, to show what happens when no clip
  // covers the time.
  static constexpr char kStory[] = R"(
    length: 4
    active: {Arm: [[1, 2], [3, 4]]}
    clips:
      Body:
        1: {length: 1, ease: linear, tracks: {.: {move.x: [0, 4]}}, events: {0.5: Note(half)}}
        3: {fade: 1, clip: {length: 1, tracks: {.: {move.x: 8}}}}
    signals: {0: Note(start), 4: Note(end)})";

  Weak<TimelinePlayer> player;
};

TEST_F(TimelineTest, PlaysItsTracksAndStopsOnTheLastFrame) {
  Play(kStory);
  RunSeconds(0.5f);
  EXPECT_FALSE(arm->IsActive());
  RunSeconds(1);
  EXPECT_TRUE(arm->IsActive());
  EXPECT_NEAR(BodyX(), 2, kClose);
  RunSeconds(1);
  EXPECT_FALSE(arm->IsActive());
  EXPECT_NEAR(BodyX(), 4, kClose) << "holds";
  // At 3.5 the second clip is halfway through its fade, between the held 4 and its own 8.
  RunSeconds(1);
  EXPECT_NEAR(BodyX(), 6, kClose) << "fades";
  RunSeconds(1);
  EXPECT_EQ(hand->Heard(), "start half end finished");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(arm->IsActive());
  EXPECT_NEAR(BodyX(), 8, kClose);
}

TEST_F(TimelineTest, JumpingAndEvaluatingSendNoSignals) {
  Play(kStory);
  // 1.75 is 0.75 into the first clip, so x is 0.75 * 4 = 3. The jump passes the signal at 0 and
  // the event at 1.5 without raising them.
  player->SetPosition(1.75f);
  player->Pause();
  player->Evaluate();
  RunSeconds(1);
  EXPECT_NEAR(BodyX(), 3, kClose);

  player->Stop();
  player->Evaluate();
  EXPECT_EQ(BodyX(), 0);
  EXPECT_FALSE(arm->IsActive());
  EXPECT_EQ(hand->Heard(), "");
}

TEST_F(TimelineTest, LoopsOrHolds) {
  Play(kStory);
  player->SetWrap(TimelineWrap::Loop);
  // Nine seconds are two passes of four and one second of a third, so Hold takes over at 1 with
  // half and end still to come.
  RunSeconds(9);
  EXPECT_EQ(hand->Heard(), "start half end start half end start");
  player->SetWrap(TimelineWrap::Hold);
  RunSeconds(9);
  EXPECT_EQ(hand->Heard(), "half end");
  EXPECT_EQ(player->Position(), 4);
}

TEST_F(TimelineTest, AnActivatedObjectCanPauseItEvenInALongFrame) {
  Play(" {length: 2, active: {Pause: [1, 1.05]}, signals: {2: Note(end)}}");
  // The steps reach 0.9 and then 1.2, so the span from 1 to 1.05 falls wholly inside one frame. It
  // must still activate Pause, and the position then stays at 1.2.
  for (int frame = 0; frame < 20; ++frame) World::Step(0.3f);
  EXPECT_NEAR(player->Position(), 1.2f, kClose);
  player->Play();
  RunSeconds(1);
  EXPECT_EQ(hand->Heard(), "end finished");
}

TEST_F(TimelineTest, SoundsStartOnTimeAndGoOnWhereAPauseLeftThem) {
  Play(" {length: 9, sounds: {1: {say: A rather long line of speech}}}");
  RunSeconds(0.9f);
  EXPECT_FALSE(figure->FindInChildren<AudioSource>());
  RunSeconds(0.4f);
  EXPECT_TRUE(figure->FindInChildren<AudioSource>()->IsPlaying());
  player->Pause();
  RunSeconds(1);
  EXPECT_FALSE(figure->FindInChildren<AudioSource>());
  player->Play();
  // The sound had played about 0.3 s when it was paused. One more frame makes about 0.32, where a
  // fresh start would be near 0.
  RunFrames();
  EXPECT_NEAR(figure->FindInChildren<AudioSource>()->Position(), 0.32f, 0.03f);
}

}  // namespace
}  // namespace pelluna
