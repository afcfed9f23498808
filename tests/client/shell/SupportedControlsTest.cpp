/*
 * Parses platform settings from JSON, puts them on the session, spawns a control of each feature
 * and lets frames pass, after which a control that is not offered has lost its object. Each case
 * runs twice with the features swapped, so a control that looked at the other feature's settings
 * would fail one half.
 */
#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "client/session/settings/STTSettings.h"
#include "client/shell/widgets/SupportedControls.h"
#include "core/data/JsonFields.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

class SupportedControlsTest : public ServiceFixture {};

// Each control stays only where the platform settings of its own feature offer it here, and unlocked.
TEST_F(SupportedControlsTest, AControlStaysOnlyWhereItsFeatureIsOffered) {
  struct Case {
    const char* settings;
    bool kept;
  };
  const Case cases[] = {
      {R"({"supportedPlatforms": ["Linux"], "locked": false})", true},
      {R"({"supportedPlatforms": ["Linux"], "locked": true})", false},
      {R"({"supportedPlatforms": ["Android"], "locked": false})", false},
      {R"({})", false},
  };
  const auto session = BaseController::GetSession();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.settings);
    session->SetTksSettings(FromJson<Ref<PlatformSettings>>(each.settings));
    session->SetSTTSettings(FromJson<Ref<STTSettings>>(R"({})"));
    const auto keys = Spawn<TksSupportedControl>("Keys")->Object();
    const auto talk = Spawn<SttSupportedControl>("Talk")->Object();
    Settle();
    EXPECT_EQ(static_cast<bool>(keys), each.kept);
    EXPECT_FALSE(talk);  // the other feature is off throughout

    session->SetSTTSettings(FromJson<Ref<STTSettings>>(each.settings));
    // This half switches the other feature off with null settings, the first half with an empty
    // object: both must count as not offered.
    session->SetTksSettings(nullptr);
    const auto dictate = Spawn<SttSupportedControl>("Dictate")->Object();
    const auto more = Spawn<TksSupportedControl>("Keys")->Object();
    Settle();
    EXPECT_EQ(static_cast<bool>(dictate), each.kept);
    EXPECT_FALSE(more);
    // The handles of refused controls already read as empty, so only the kept objects are cleared
    // away before the next case.
    for (const auto& left : {keys, dictate}) {
      if (left) Destroy(left);
    }
  }
}

}  // namespace
}  // namespace pelluna
