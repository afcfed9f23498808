/*
 * Drives the dialog queue, the system messages and the event banners on a test HUD and checks the
 * order in which they report back. Callbacks append one letter to the shared string `calls`, so a
 * single comparison shows which of them ran, how often and in what order. Dialogs are closed or
 * destroyed first, then frames or seconds are run so that the closing finishes and the next in
 * line gets its turn, and only then is the string compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/dialogs/SystemEventReminder.h"
#include "client/shell/dialogs/SystemMessageController.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/object/CallbackDelegate.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Panel.h"
#include "tests/client/shell/HudFixture.h"
#include "tests/support/Failures.h"

namespace pelluna {
namespace {

class Dialogs : public HudFixture {
 protected:
  // The three letters tell the answers apart: o for OK, c for cancel, a for the action button. A
  // test that passes its own closing callback to the queue adds d.
  Weak<OkCancelUIScript> MakePanel() {
    const auto panel = Add("{OkCancelUIScript: {actionButonClosesUI: true}}")->GetComponent<OkCancelUIScript>();
    panel->OnOKCallback(Note('o'));
    panel->OnCancelCallback(Note('c'));
    panel->OnActionCallback(Note('a'));
    return panel;
  }
};

TEST_F(Dialogs, AQueuedPanelIsAnsweredOnceHoweverItCloses) {
  using Panel = Weak<OkCancelUIScript>;
  // The order of letters matters: OK and the action answer before the queue reports the closing, a
  // cancel after it. Destroying the panel or unloading it through the queue counts as a cancel,
  // while the panel's own Unload answers nothing. Repeated presses add no letter, so three calls
  // in the first row still give "od".
  const std::pair<std::function<void(Panel)>, const char*> ways[] = {
      {[](Panel panel) { panel->OnOK(), panel->OnOK(), panel->OnCancel(); }, "od"},
      {[](Panel panel) { panel->OnCancel(), panel->OnCancel(); }, "dc"},
      {[](Panel panel) { panel->OnAction(); }, "ad"},
      {[](Panel panel) { panel->Unload(); }, "d"},
      {[](Panel panel) { Destroy(panel->Object()); }, "dc"},
      {[this](Panel panel) { queue->UnLoadDialog(panel->Object()); }, "dc"},
  };
  for (const auto& [close, expected] : ways) {
    // The string outlives a row, so without this the second row would compare "oddc" with "dc".
    calls.clear();
    const Panel panel = MakePanel();
    queue->QueueDialog(panel->Object(), {}, Note<Weak<SceneObject>>('d'));
    // No frame has run yet: the first dialog queued opens within the call.
    EXPECT_TRUE(GUIDialogController::DialogOpen());
    close(panel);
    RunFrames(2);
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(GUIDialogController::DialogOpen());
  }
}

TEST_F(Dialogs, OkMayOpenTheNextDialogWithoutBeingCancelled) {
  const auto panel = MakePanel();
  // This replaces the callback that MakePanel set, which is why no o is expected. The n comes as
  // the new dialog loads, since that dialog is still open at the end.
  panel->OnOKCallback(
      {kNoOwner, [&] { queue->LoadDialog("UI/Controls/Daily/LoginReward", Note<Weak<SceneObject>>('n')); }});
  queue->QueueDialog(panel->Object());
  panel->OnOK();
  RunFrames(2);
  EXPECT_EQ(calls, "n");
  EXPECT_TRUE(queue->CurrentDialog());
}

TEST_F(Dialogs, TheQueueGoesOnPastWhatIsMissingOrVanishes) {
  const auto plain = SceneObject::Create();
  const auto doomed = SceneObject::Create();
  const auto last = SceneObject::Create();
  // An empty queue opens this one at once, so the three queued after it have to wait.
  queue->QueueDialog(plain, {}, Note<Weak<SceneObject>>('d'));
  // Those that never open still hear that they are closed, with no object.
  queue->QueueDialog(doomed, Note<Weak<SceneObject>>('x'), Note<Weak<SceneObject>>('g'));
  queue->QueueDialog("UI/Controls/Nothing", Note<Weak<SceneObject>>('x'), Note<Weak<SceneObject>>('m'));
  queue->QueueDialog(last, Note<Weak<SceneObject>>('l'));
  EXPECT_FALSE(last->IsActive());
  Destroy(doomed);
  Destroy(plain);
  RunFrames(2);
  // Closing plain gives d, the destroyed object g and the path that cannot be loaded m, then last
  // opens with l. An x would mean that one of the two in between had opened.
  EXPECT_EQ(calls, "dgml");
  EXPECT_TRUE(last->IsActive());
}

TEST_F(Dialogs, AButtonThatOpenedAPanelWorksAgainAfterOk) {
  const auto button = Add("{from: Kit/Button, LoadControl: UI/Controls/Daily/LoginReward}")->GetComponent<Button>();
  const auto control = button->GetComponent<LoadControl>();
  control->OnClick(button);
  EXPECT_FALSE(button->IsInteractable());
  control->GetDialog()->GetComponent<OkCancelUIScript>()->OnOK();
  RunFrames(1);
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(Dialogs, SystemMessagesShowInTurnAndCleanupCallsNobody) {
  const CallbackDelegate<bool> answer{kNoOwner, [&](bool yes) { calls += yes ? 'y' : 'n'; }};
  SystemMessageManager::Tell("1", "", answer);
  // Its template does not exist, so it is passed over without an answer and "2" follows "1".
  SystemMessageManager::DoSystemMessage("lost", "", "", 2, answer, "", "UI/Controls/Nothing");
  SystemMessageManager::DoSystemMessage("2", "", "Yes", 1, answer, "SystemMessageDefault",
                                        "UI/Controls/SystemMessageOKCancel");
  SystemMessageManager::Tell("3", "", answer);
  SystemMessageManager::Tell("4", "", answer);

  const auto first = FindInScene<SystemMessageController>();
  first->OnOKClicked();
  EXPECT_EQ(SystemMessageManager::CurrentMessage()->titleText, "2");
  EXPECT_EQ(SceneObject::Find("OK")->GetComponent<Image>()->GetSprite()->Name(), "SystemMessageDefault_1");
  // The first message is already answered, so this second press must neither add a y nor dismiss
  // "2".
  first->OnOKClicked();
  FindInScene<SystemMessageController>()->OnCancelClicked();
  // By now "3" and "4" are still unanswered; dropping them adds no letter, which leaves "yn".
  SystemMessageManager::Cleanup();
  RunFrames(1);
  EXPECT_EQ(calls, "yn");
  EXPECT_FALSE(FindInScene<SystemMessageController>(Inactive::Include));
}

TEST_F(Dialogs, AMessageRaisedAfterCleanupInACallbackStays) {
  SystemMessageManager::Tell("first", "", [] {
    // Cleanup runs while the first message is still handling its OK, so finishing that close must
    // not take the second message along.
    SystemMessageManager::Cleanup();
    SystemMessageManager::Tell("second", "");
  });
  FindInScene<SystemMessageController>()->OnOKClicked();
  RunFrames(1);
  EXPECT_EQ(SystemMessageManager::CurrentMessage()->titleText, "second");
}

TEST_F(Dialogs, BannersLastFourSecondsEach) {
  SystemEventReminder::DoEventReminder("One", Note<bool>('1'));
  SystemEventReminder::DoEventReminder("Two", Note<bool>('2'));
  // A banner reports at its end, the first at 4 seconds and the second at 8: 7.9 falls just short
  // of the second, 8.2 just past it.
  RunSeconds(7.9f);
  EXPECT_EQ(calls, "1");
  RunSeconds(0.3f);
  EXPECT_EQ(calls, "12");
}

TEST_F(Dialogs, ABannerThatCannotTakeItsTextDoesNotHoldUpTheNext) {
  const std::pair<const char*, int> banners[] = {
      {"{from: Kit/Screen}", 0},                                     // no receiver: only an error line
      {"{from: Kit/Screen, SystemEventReminderController: {}}", 2},  // a receiver that fails, once a banner
  };
  for (const auto& [banner, failures] : banners) {
    // Each row puts another banner template under the same path, which the reminders that follow
    // then load.
    content.Add("resources/UI/Controls/SystemEventReminder.yaml", banner);
    calls.clear();
    SystemEventReminder::DoEventReminder("One", Note<bool>('1'));
    SystemEventReminder::DoEventReminder("Two", Note<bool>('2'));
    RunSeconds(8.2f);
    EXPECT_EQ(calls, "12") << banner;
    EXPECT_EQ(TakeCaughtFailures(), failures) << banner;
  }
}

}  // namespace
}  // namespace pelluna
