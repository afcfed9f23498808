#pragma once

#include "client/session/settings/SettingsBase.h"

namespace pelluna {

/// What a character says when there is nothing to be had.
struct NPCEventSetting : SettingsBase {
  String missedNPCMsg;
  String noRewardLeftTitle;
  String noRewardLeftMsg;

  void Fields(JsonFields& json) override {
    json("missedNPCMsg", missedNPCMsg)("noRewardLeftTitle", noRewardLeftTitle)("noRewardLeftMsg", noRewardLeftMsg);
  }
};

}  // namespace pelluna
