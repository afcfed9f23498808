/*
 * Checks the price shown by the daycare window against the pets' earlier stays. The fixture signs
 * a player in and loads two pets from a scripted server, since the window judges by the pets the
 * player already has. Each case then sets the end of the second pet's stay and opens a new window,
 * whose label tells whether this stay costs.
 */
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "world/pets/babies/DaycareWindow.h"

namespace pelluna {
namespace {

class DaycareWindowTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    const auto login = New<PlxLoginSvc::PlxResponse>();
    login->player = ada;
    login->playerInfoTO = New<PlxPlayerInfoTO>();
    context->SessionMgr()->SetSessionStatus(login);
    server->On<PlxGetPlayerAvatarsSvc>([](const auto&, auto& answer) { answer.avatars = {MakePet(1), MakePet(2)}; });
    // The pets have to be loaded before a test runs, because it looks one of them up by id and
    // writes to it.
    Await(ada->GetPlayerAvatars());
  }

  /// The price that the window shows once it has looked at the pets.
  String Price() {
    // The label starts as "Free", so reading "Free" back means the window left its own text alone,
    // while a price means it wrote one.
    const auto window = content.Instantiate("{DaycareWindow: {cost: Cost}, /Cost: {Label: {text: Free}}}");
    Settle();
    return window->FindChild("Cost")->GetComponent<Label>()->Text();
  }

  TestContent content;
};

TEST_F(DaycareWindowTest, TheSecondStayOfTheServerDayCostsAndTheFirstKeepsTheWindowsPrice) {
  const DateTime now = PibbTime::Time();
  const auto stay = TimeSpan::FromMinutes(RootConst::minutesInDaycare);
  struct Case {
    const char* what;
    std::optional<DateTime> secondPetBack;
    const char* price;
  };
  // A stay is known by its end, so its start is the end less the length of a stay. The second case
  // ends at now + stay - 24 h and so began exactly a day ago, which is the day before at any hour.
  // The third ends at now + stay, began this moment, and makes the next stay cost 250.
  for (const Case& c : {Case{"nobody went", std::nullopt, "Free"},
                        Case{"one went a day ago", now + stay - TimeSpan::FromHours(24), "Free"},
                        Case{"one went just now", now + stay, "250"}}) {
    ada->GetAvatar(PetId(2))->daycareEndDate = c.secondPetBack;
    EXPECT_EQ(Price(), c.price) << c.what;
  }
}

}  // namespace
}  // namespace pelluna
