/*
 * Plays videos in two places of the client, a screen that is worked by clicks and a dialog that is
 * given an address. Both tests let simulated time pass through the driver and then look at what
 * shows or plays.
 */
#include "client/shell/help/QuestTutorialVideo.h"
#include "client/shell/outside/PellunaVideoPlayer.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "engine/platform/HttpRequest.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/video/SampleVideo.h"
#include "engine/video/VideoPlayer.h"
#include "tests/client/account/Playing.h"

namespace pelluna {
namespace {

using VideoScreenTest = Playing;

TEST_F(VideoScreenTest, AClickStartsAVideoAndTheNextOrItsEndStopsIt) {
  Play("start as ada; add Places/VideoScreen; advance 0.1");
  const auto screen = FindInScene<PellunaVideoPlayer>();
  // Returns whether the picture shows half a second after a click. A click that is marked as used
  // must change nothing, so the first three answers are false, true when the video starts, and
  // false when the next click stops it.
  const auto showsAfterClick = [&](bool used) {
    const auto click = New<PointerEvent>();
    click->used = used;
    screen->OnPointerUp(click);
    driver.Advance(0.5f);
    return screen->Object()->FindChild("Picture")->IsActive();
  };
  EXPECT_FALSE(showsAfterClick(true));
  EXPECT_TRUE(showsAfterClick(false));
  EXPECT_FALSE(showsAfterClick(false));
  // Counting begins before the second showing, which must therefore need no download.
  Play("sandbox counts downloads");
  EXPECT_TRUE(showsAfterClick(false));
  Play("sandbox served no downloads");
  // The welcome video runs some 13 s, longer than one wait.
  driver.Advance(10);
  driver.WaitUntil([&] { return !screen->Object()->FindChild("Picture")->IsActive(); }, "the video ends");
}

TEST_F(VideoScreenTest, TheVideoDialogNeverPlaysAFileThatItIsGiven) {
  // Its address comes from the server's quest or help records.
  Play("start as ada; add UI/Controls/Tutorials/Video; advance 0.1");
  const auto dialog = FindInScene<QuestTutorialVideo>();
  const auto player = dialog->FindInChildren<VideoPlayer>();
  TemporaryFolder folder;
  // A real sample video is written, so the failure comes from the kind of address and not from a
  // missing or broken file.
  Files::WriteBytes(folder.PathOf("video.mkv"), MakeSampleVideo());
  int failures = 0;
  player->Failed.Add(kNoOwner, [&] { ++failures; });
  dialog->SetURL(HttpRequest::FileAddress(folder.PathOf("video.mkv")));
  dialog->Play();
  driver.WaitUntil([&] { return !player->IsPlaying(); }, "the video gives up");
  EXPECT_EQ(failures, 1);
  // A built-in address still plays in the same dialog, and the count of failures stays at 1.
  dialog->SetURL("builtin:UI/Videos/Welcome");
  dialog->Play();
  driver.Advance(0.5f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace pelluna
