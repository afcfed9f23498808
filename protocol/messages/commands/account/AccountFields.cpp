// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/account/PlxAcceptEulaSvc.h"
#include "protocol/messages/commands/account/PlxAcknowledgeConfirmationKeySvc.h"
#include "protocol/messages/commands/account/PlxCaptcha.h"
#include "protocol/messages/commands/account/PlxChangePasswordSvc.h"
#include "protocol/messages/commands/account/PlxCheckCaptchaSvc.h"
#include "protocol/messages/commands/account/PlxCheckUsernameSvc.h"
#include "protocol/messages/commands/account/PlxCompleteTutorialSvc.h"
#include "protocol/messages/commands/account/PlxEula.h"
#include "protocol/messages/commands/account/PlxFinalizeBirthdaySvc.h"
#include "protocol/messages/commands/account/PlxFinalizeRegisterPlayerSvc.h"
#include "protocol/messages/commands/account/PlxFinalizeWorldNameSvc.h"
#include "protocol/messages/commands/account/PlxForgotPasswordSvc.h"
#include "protocol/messages/commands/account/PlxLangLocalePair.h"
#include "protocol/messages/commands/account/PlxNextCaptchaSvc.h"
#include "protocol/messages/commands/account/PlxPreFilterNameCheckAvailabilitySvc.h"
#include "protocol/messages/commands/account/PlxRecoverUserSvc.h"
#include "protocol/messages/commands/account/PlxRegisterPlayerSvc.h"
#include "protocol/messages/commands/account/PlxRegistrationRecordSvc.h"
#include "protocol/messages/commands/account/PlxResendRegConfirmationKeySvc.h"
#include "protocol/messages/commands/account/PlxSelectedPlayerNameSvc.h"
#include "protocol/messages/commands/account/PlxSetPasswordSvc.h"
#include "protocol/messages/commands/account/PlxSuggestNamesSvc.h"
#include "protocol/messages/commands/account/PlxUpdateAccountReferralSvc.h"
#include "protocol/messages/commands/account/PlxUpdateGenderLocationSvc.h"
#include "protocol/messages/commands/account/PlxUpdateLangLocaleSvc.h"
#include "protocol/messages/commands/account/PlxUpdateNameSvc.h"
#include "protocol/messages/commands/account/PlxUpdatePlayerEmailSvc.h"
#include "protocol/messages/commands/account/PlxValidateNameSvc.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerAccount.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"

namespace pelluna {

void PlxAcceptEulaSvc::PlxRequest::Fields(Wire& wire) { wire(version); }

void PlxAcknowledgeConfirmationKeySvc::PlxRequest::Fields(Wire& wire) { wire(key, parentBlockedChat); }

void PlxAcknowledgeConfirmationKeySvc::PlxResponse::Fields(Wire& wire) { wire(status); }

void PlxCaptcha::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(imageData, mimeType);
}

void PlxChangePasswordSvc::PlxRequest::Fields(Wire& wire) {
  wire(userName, oldPassword, newPassword, languageLocalePairID);
}

void PlxCheckCaptchaSvc::PlxRequest::Fields(Wire& wire) { wire(captchaId, responseText); }

void PlxCheckCaptchaSvc::PlxResponse::Fields(Wire& wire) { wire(success); }

void PlxCheckUsernameSvc::PlxRequest::Fields(Wire& wire) { wire(username, password); }

void PlxCompleteTutorialSvc::PlxRequest::Fields(Wire& wire) { wire(completed); }

void PlxCompleteTutorialSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxEula::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(ptag, version);
}

void PlxFinalizeBirthdaySvc::PlxRequest::Fields(Wire& wire) { wire(birthDay); }

void PlxFinalizeBirthdaySvc::PlxResponse::Fields(Wire& wire) { wire(playerInfoTO); }

void PlxFinalizeRegisterPlayerSvc::PlxRequest::Fields(Wire& wire) {
  wire(oldUserName, newUserName, oldPassword, newPassword, newWorldName, nickname);
}

void PlxFinalizeRegisterPlayerSvc::PlxResponse::Fields(Wire& wire) { wire(playerInfo); }

void PlxFinalizeWorldNameSvc::PlxRequest::Fields(Wire& wire) { wire(newWorldName); }

void PlxFinalizeWorldNameSvc::PlxResponse::Fields(Wire& wire) { wire(playerInfoTO); }

void PlxForgotPasswordSvc::PlxRequest::Fields(Wire& wire) { wire(loginID, emailAddress); }

void PlxForgotPasswordSvc::PlxResponse::Fields(Wire& wire) { wire(notificationSent); }

void PlxLangLocalePair::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(language, locale);
}

void PlxNextCaptchaSvc::PlxResponse::Fields(Wire& wire) { wire(captcha); }

void PlxPreFilterNameCheckAvailabilitySvc::PlxRequest::Fields(Wire& wire) { wire(filterString); }

void PlxPreFilterNameCheckAvailabilitySvc::PlxResponse::Fields(Wire& wire) { wire(filterString); }

void PlxRecoverUserSvc::PlxRequest::Fields(Wire& wire) { wire(verificationKey, password, langLocalePairID); }

void PlxRecoverUserSvc::PlxResponse::Fields(Wire& wire) { wire(loginID); }

void PlxRegisterPlayerSvc::PlxRequest::Fields(Wire& wire) {
  wire(token, password, parentEmailAddress, birthDate, gender, locationID, username, worldname, chatAllowed, rvl,
       referredByWorldname, referredByWorldnameSequence, loginType, languageLocalePairID);
}

void PlxRegisterPlayerSvc::PlxResponse::Fields(Wire& wire) { wire(playerId, recoveryKey); }

void PlxRegistrationRecordSvc::PlxRequest::Fields(Wire& wire) { wire(kraToken, playerID); }

void PlxRegistrationRecordSvc::PlxResponse::Fields(Wire& wire) { wire(player, playerAccount, playerAvatars); }

void PlxResendRegConfirmationKeySvc::PlxResponse::Fields(Wire& wire) { wire(key); }

void PlxSelectedPlayerNameSvc::PlxRequest::Fields(Wire& wire) { wire(name); }

void PlxSetPasswordSvc::PlxRequest::Fields(Wire& wire) { wire(passwordKey, newPassword, temporary); }

void PlxSuggestNamesSvc::PlxRequest::Fields(Wire& wire) { wire(name); }

void PlxSuggestNamesSvc::PlxResponse::Fields(Wire& wire) { wire(suggestedNames); }

void PlxUpdateAccountReferralSvc::PlxRequest::Fields(Wire& wire) {
  wire(playerId, referralWordname, referralWorldnameSequence);
}

void PlxUpdateGenderLocationSvc::PlxRequest::Fields(Wire& wire) { wire(gender, geographicalLolocationID); }

void PlxUpdateGenderLocationSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxUpdateLangLocaleSvc::PlxRequest::Fields(Wire& wire) { wire(langLocaleId); }

void PlxUpdateLangLocaleSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxUpdateNameSvc::PlxRequest::Fields(Wire& wire) { wire(worldname, nickname); }

void PlxUpdateNameSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxUpdatePlayerEmailSvc::PlxRequest::Fields(Wire& wire) { wire(newEmail); }

void PlxUpdatePlayerEmailSvc::PlxResponse::Fields(Wire& wire) { wire(key); }

void PlxValidateNameSvc::PlxRequest::Fields(Wire& wire) { wire(name); }

void PlxValidateNameSvc::PlxResponse::Fields(Wire& wire) { wire(filterName); }

}  // namespace pelluna
