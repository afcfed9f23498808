#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxEncryptedString;

/// Makes an account under temporary credentials, which PlxFinalizeRegisterPlayerSvc later replaces.
struct PlxRegisterPlayerSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REGISTER_PLAYER;

  // Values of loginType.
  static constexpr int DEFAULT = 0;
  static constexpr int FACEBOOK = 1;
  static constexpr int GOOGLE = 2;
  static constexpr int LINKEDIN = 3;
  static constexpr int TWITTER = 4;
  static constexpr int PELLUNA = 5;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxEncryptedString> token, Ref<PlxEncryptedString> password,
               Ref<PlxEncryptedString> parentEmailAddress, std::optional<DateTime> birthDate,
               Ref<PlxEncryptedString> gender, PlxOID locationID, Ref<PlxEncryptedString> username,
               Ref<PlxEncryptedString> worldname, bool chatAllowed, Ref<PlxEncryptedString> rvl,
               Ref<PlxEncryptedString> referredByWorldname, int referredByWorldnameSequence, int loginType,
               PlxOID languageLocalePairID)
        : token(std::move(token)),
          password(std::move(password)),
          parentEmailAddress(std::move(parentEmailAddress)),
          birthDate(birthDate),
          gender(std::move(gender)),
          locationID(locationID),
          username(std::move(username)),
          worldname(std::move(worldname)),
          chatAllowed(chatAllowed),
          rvl(std::move(rvl)),
          referredByWorldname(std::move(referredByWorldname)),
          referredByWorldnameSequence(referredByWorldnameSequence),
          loginType(loginType),
          languageLocalePairID(languageLocalePairID) {}

    Ref<PlxEncryptedString> token;
    Ref<PlxEncryptedString> password;
    Ref<PlxEncryptedString> parentEmailAddress;
    std::optional<DateTime> birthDate;
    Ref<PlxEncryptedString> gender;
    PlxOID locationID;
    Ref<PlxEncryptedString> username;
    Ref<PlxEncryptedString> worldname;
    bool chatAllowed = false;
    Ref<PlxEncryptedString> rvl;
    Ref<PlxEncryptedString> referredByWorldname;
    int referredByWorldnameSequence = 0;
    int loginType = 0;
    PlxOID languageLocalePairID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerId;
    String recoveryKey;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
