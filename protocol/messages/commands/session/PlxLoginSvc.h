/*
 * Defines the sign-in request and its answer. The request combines encrypted credentials, a token
 * and a login type with details of the device; the answer holds the session's ids, the player's
 * data and several server times. The free-standing answer type is aliased inside the service, so
 * both names mean the same record.
 */
#pragma once

#include <optional>

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"
#include "protocol/session/PlxSessionStatus.h"

namespace pelluna {

struct PlxClientEnvironmentData;
class PlxEncryptedString;
class PlxPlayer;
class PlxPlayerInfoTO;
class PlxPlayerStats;
struct PlxSiteInfo;

/// The answer of PlxLoginSvc, outside it so that a header can declare it.
struct PlxLoginSvcResponse : PlxClientService::PlxResponse {
  Ref<PlxSiteInfo> siteInfo;
  // Optional, so a missing status can be told apart from every real one; test it before use.
  std::optional<PlxSessionStatus> status;
  PlxOID sessionID;
  int64_t conversationID = 0;
  String assetDeliveryURL;
  Ref<PlxPlayer> player;
  int16_t maxOutfit = 0;
  List<Ref<PlxPlayerStats>> playerStats;
  Ref<PlxPlayerInfoTO> playerInfoTO;
  std::optional<DateTime> currentServerTime;
  // This time and the shutdown time below may each be absent, so an empty value must not be read
  // as a date.
  std::optional<DateTime> systemLockoutTime;
  std::optional<DateTime> systemShutdownTime;
  int clientInactivityTimeout = 0;
  String rvl;

  void Fields(Wire& wire) override;
};

/// Signs a player in. The answer's sessionID and conversationID are what a later PlxReLoginSvc repeats.
struct PlxLoginSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LOGIN;

  // Values of loginType.
  static constexpr int ZEPHYRMOOR = 0;
  // These numbers travel in loginType, so renumbering one changes what a request says.
  static constexpr int FACEBOOK = 1;
  static constexpr int GOOGLE = 2;
  static constexpr int LINKEDIN = 3;
  static constexpr int TWITTER = 4;
  static constexpr int PELLUNA = 5;
  static constexpr int WINDOWS_STORE = 6;
  static constexpr int STEAM = 7;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Strings and Refs are taken by value and moved into place, while ids and numbers are simply
    // copied.
    PlxRequest(Ref<PlxEncryptedString> loginID, Ref<PlxEncryptedString> password, int sitePIN,
               PlxOID languageLocalePairID, String userQueueingToken, Ref<PlxClientEnvironmentData> clientEnvInfo,
               String token, int loginType, String rvl)
        : loginID(std::move(loginID)),
          password(std::move(password)),
          sitePIN(sitePIN),
          languageLocalePairID(languageLocalePairID),
          userQueueingToken(std::move(userQueueingToken)),
          clientEnvInfo(std::move(clientEnvInfo)),
          token(std::move(token)),
          loginType(loginType),
          rvl(std::move(rvl)) {}

    // Login id and password are both held as PlxEncryptedString Refs, not as plain Strings; the
    // token further down is a plain String.
    Ref<PlxEncryptedString> loginID;
    Ref<PlxEncryptedString> password;
    int sitePIN = 0;
    PlxOID languageLocalePairID;
    String userQueueingToken;
    Ref<PlxClientEnvironmentData> clientEnvInfo;
    String token;
    // Starts at 0, which equals ZEPHYRMOOR, so a request that leaves it unset carries that login
    // type.
    int loginType = 0;
    // The answer has a String field of the same name.
    String rvl;

    void Fields(Wire& wire) override;
  };

  using PlxResponse = PlxLoginSvcResponse;
};

}  // namespace pelluna
