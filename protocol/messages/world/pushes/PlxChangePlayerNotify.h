/*
 * Carries a player's current settings: ids, chat permission, avatar, building, tier, home flags
 * and session version. The values go through the wrapper's constructor into a new body, which the
 * base keeps under kType and Body() returns typed.
 */
#pragma once

#include "core/time/DateTime.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of PlxChangePlayerNotify, outside it so that a header can declare it.
struct PlxChangePlayerNotifyRequest : PlxNotifyMsg::PlxRequest {
  PlxChangePlayerNotifyRequest() = default;
  // The three flags after tierID are adjacent bools, so swapping them compiles and silently
  // changes their meaning.
  PlxChangePlayerNotifyRequest(PlxOID pid, PlxOID vid, PlxOID lid, bool isChatAllowed,
                               std::optional<DateTime> chatBlockExpiry, PlxOID currentPlayerAvatarID, PlxOID buildingID,
                               PlxOID tierID, bool synchronizeHome, bool acceptVisitors, bool tradingAllowed,
                               int64_t sessionVersion)
      : pid(pid),
        vid(vid),
        lid(lid),
        isChatAllowed(isChatAllowed),
        chatBlockExpiry(chatBlockExpiry),
        currentPlayerAvatarID(currentPlayerAvatarID),
        buildingID(buildingID),
        tierID(tierID),
        synchronizeHome(synchronizeHome),
        acceptVisitors(acceptVisitors),
        tradingAllowed(tradingAllowed),
        sessionVersion(sessionVersion) {}

  PlxOID pid;
  PlxOID vid;
  PlxOID lid;
  // False in a default body, as are the other flags, so a body built without values reads as chat
  // not allowed.
  bool isChatAllowed = false;
  // Empty means that no expiry was given. Nothing here ties it to isChatAllowed, so read both.
  std::optional<DateTime> chatBlockExpiry;
  PlxOID currentPlayerAvatarID;
  PlxOID buildingID;
  PlxOID tierID;
  bool synchronizeHome = false;
  bool acceptVisitors = false;
  bool tradingAllowed = false;
  int64_t sessionVersion = 0;

  void Fields(Wire& wire) override;
};

struct PlxChangePlayerNotify : PlxClientNotify {
  // The constant says PLAYER_INFO, while the channel below keeps the name of the class.
  static constexpr int kType = PlxClientMessageTypes::CHANGE_PLAYER_INFO;
  static constexpr const char* kChannel = "PlxChangePlayerNotify";

  using PlxRequest = PlxChangePlayerNotifyRequest;

  /// Takes all the fields of the body, or none.
  template <class... Values>
  explicit PlxChangePlayerNotify(const Values&... values) : PlxClientNotify(kType, New<PlxRequest>(values...)) {}

  Ref<PlxRequest> Body() const { return BodyAs<PlxRequest>(); }
  std::string ToString() const override;
};

}  // namespace pelluna
