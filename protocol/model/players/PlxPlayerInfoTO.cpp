/*
 * Lists the login info's wire fields in the order of their declaration; recoveryKey is among them,
 * so whatever prints the fields through this list would print the key.
 */
#include "protocol/model/players/PlxPlayerInfoTO.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/players/PlxDodirDataTO.h"
#include "protocol/model/players/PlxPlayerSetting.h"

namespace pelluna {

void PlxPlayerInfoTO::Fields(Wire& wire) {
  wire(tierID, playerName, worldName, worldNameSequence, dodirDataTO, verified, verificationExpiry, scsBlockExpiry,
       eulaID, currentEulaID, acceptVisitors, tradingAllowed, chatBlockedParent, chatAllowed, chatBlockedExpiry,
       findable, findableDate, userSubscriptionExpiryDate, qa, hasHeirloomAccount, playerSettings, nickname,
       recoveryKey, birthDate);
}

}  // namespace pelluna
