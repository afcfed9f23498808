/*
 * Drives a spawned sound controller through the HUD fixture and checks what reaches the audio
 * sources and the mixer. Time passes through RunSeconds, so a fade is looked at partway and again
 * after its end. Handles that turn false show that a source is gone, and the fixture's calls
 * string shows which end callbacks ran.
 */
#include <gtest/gtest.h>

#include "client/shell/sound/AudioMixerController.h"
#include "client/shell/sound/MusicController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/StoredSettings.h"
#include "protocol/model/RootConst.h"
#include "tests/client/shell/HudFixture.h"

namespace pelluna {
namespace {

using Music = HudFixture;

TEST_F(Music, TenSourcesTakeTurnsAndNamedLoopsFadeAway) {
  const auto music = Spawn<MusicController>();
  EXPECT_FALSE(music->PlayOneShotSound(String("")));
  const auto first = music->PlayOneShotSound(RootConst::snd_Jump, MixerChannel::NOTIFICATION_MIXER);
  EXPECT_EQ(first->Group(), "Notifications");
  EXPECT_EQ(music->GetOneShotSource(RootConst::snd_Jump), first);
  // The first sound took one source and these nine take others, so the eleventh sound comes round
  // to the first source again.
  for (int i = 0; i < 9; ++i) EXPECT_NE(music->PlayOneShotSound(RootConst::snd_clack), first);
  EXPECT_EQ(music->PlayOneShotSound(RootConst::snd_clack), first);

  music->PlaySoundLoop(RootConst::snd_eating);
  const auto loop = music->GetLoopSource(RootConst::snd_eating);
  music->StopLoopFaded(RootConst::snd_eating, 1);
  RunSeconds(0.5f);
  EXPECT_NEAR(loop->Volume(), 0.5f, 0.05f);
  RunSeconds(0.6f);
  EXPECT_FALSE(loop);
}

TEST_F(Music, AFadeEndsWithTheSourceStoppedAtItsNormalVolume) {
  const auto music = Spawn<MusicController>();
  const auto source = Add("AudioSource: {clip: Sounds/Pop, volume: 0.8}")->GetComponent<AudioSource>();
  // This fade's x must never be noted, because the loop started next takes the source over before
  // the second has passed.
  music->StopFaded(source, 1, Note<Weak<AudioSource>>('x'));
  music->PlaySoundLoop(source);
  music->StopFaded(source, 2, Note<Weak<AudioSource>>('f'));
  RunSeconds(1);
  // One second into a fade of two, half of 0.8 is left.
  EXPECT_NEAR(source->Volume(), 0.4f, 0.03f);
  RunSeconds(1.2f);
  EXPECT_EQ(calls, "f");
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Volume(), 0.8f);
  EXPECT_FALSE(music->StopFade(source, false));
}

TEST_F(Music, StoredVolumesReachTheMixerAndANewMasterFadeReplacesTheOld) {
  StoredSettings::SetFloat("Music", 0.5f);
  StoredSettings::SetFloat("SFX", 0);
  Spawn<AudioMixerController>();
  EXPECT_EQ(AudioMixer::Decibels("Music"), -20);
  // A stored zero reads back as 0.0625, not as zero.
  EXPECT_EQ(AudioMixerController::GetMixerValue("SFX"), 0.0625f);

  const auto music = Spawn<MusicController>();
  music->FadeGlobalOut();
  RunSeconds(0.1f);
  EXPECT_LT(AudioMixer::ListenerVolume(), 1);
  music->FadeGlobalIn();
  RunSeconds(0.3f);
  // An outward fade still running beside the new one would keep this below 1.
  EXPECT_EQ(AudioMixer::ListenerVolume(), 1);
}

}  // namespace
}  // namespace pelluna
