#include "client/shell/outside/PellunaVideoPlayer.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "tests/client/account/Playing.h"

namespace pelluna {
namespace {

using VideoScreenTest = Playing;

TEST_F(VideoScreenTest, AClickStartsAVideoAndTheNextOrItsEndStopsIt) {
  Play("start as ada; add Places/VideoScreen; advance 0.1");
  const auto screen = FindInScene<PellunaVideoPlayer>();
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
  Play("sandbox counts downloads");
  EXPECT_TRUE(showsAfterClick(false));
  Play("sandbox served no downloads");
  // The welcome video runs some 13 s, longer than one wait.
  driver.Advance(10);
  driver.WaitUntil([&] { return !screen->Object()->FindChild("Picture")->IsActive(); }, "the video ends");
}

}  // namespace
}  // namespace pelluna
