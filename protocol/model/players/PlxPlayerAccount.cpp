/*
 * Lists an account's wire fields and copies them from one account to another. Fields and Copy name
 * the same members in the same order, each after calling its PlxZqObject counterpart, so a new
 * wire field has to be added to both or copies will lack it.
 */
#include "protocol/model/players/PlxPlayerAccount.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/players/PlxTier.h"

namespace pelluna {

// The base fields go first, then these in the listed order. tier is left out, since only its
// tierID travels.
void PlxPlayerAccount::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerID, tierID, shardNum, createTS, lastUpdated, langLocaleID, name, birthday, kraUserId, worldname,
       chatAllowed, chatBlockExpiry, expired, expiryDate, u13, contactEmail, loginAllowedDate, loginAllowed, verified,
       dodirActionID, dodirMessage, dodirExpiryDate, dodirConfirmed, lockedDate, verificationExpiry, chatBlockedParent,
       scsBlockExpiry, eulaID, facebookUserID, findable, findableDate, gender, locationID, prevTierID, qa,
       hasHeirloomAccount, referredbyurl, referredByPlayerID, worldNameSequence, nickname, activityInLast7Days,
       backgroundID, imageID, borderID, acceptVisitors);
}

void PlxPlayerAccount::Copy(const Ref<PlxZqObject>& source) {
  const auto other = source.As<PlxPlayerAccount>();
  // Leaving before the base copy means that a source of another type changes nothing at all, not
  // even the base fields. The caller gets no sign of this, whereas PlxQuest::Copy throws in the
  // same case.
  if (!other) return;
  PlxZqObject::Copy(source);
  playerID = other->playerID;
  // Only the id is taken over. If it differs from the old one, tier still refers to the earlier
  // template until someone sets it again.
  tierID = other->tierID;
  shardNum = other->shardNum;
  createTS = other->createTS;
  lastUpdated = other->lastUpdated;
  langLocaleID = other->langLocaleID;
  name = other->name;
  birthday = other->birthday;
  // On a transient account this is the password, so copying such an account duplicates the
  // password too.
  kraUserId = other->kraUserId;
  worldname = other->worldname;
  chatAllowed = other->chatAllowed;
  chatBlockExpiry = other->chatBlockExpiry;
  expired = other->expired;
  expiryDate = other->expiryDate;
  u13 = other->u13;
  contactEmail = other->contactEmail;
  loginAllowedDate = other->loginAllowedDate;
  loginAllowed = other->loginAllowed;
  verified = other->verified;
  dodirActionID = other->dodirActionID;
  dodirMessage = other->dodirMessage;
  dodirExpiryDate = other->dodirExpiryDate;
  dodirConfirmed = other->dodirConfirmed;
  lockedDate = other->lockedDate;
  verificationExpiry = other->verificationExpiry;
  chatBlockedParent = other->chatBlockedParent;
  scsBlockExpiry = other->scsBlockExpiry;
  eulaID = other->eulaID;
  facebookUserID = other->facebookUserID;
  findable = other->findable;
  findableDate = other->findableDate;
  gender = other->gender;
  locationID = other->locationID;
  prevTierID = other->prevTierID;
  qa = other->qa;
  hasHeirloomAccount = other->hasHeirloomAccount;
  referredbyurl = other->referredbyurl;
  referredByPlayerID = other->referredByPlayerID;
  worldNameSequence = other->worldNameSequence;
  nickname = other->nickname;
  activityInLast7Days = other->activityInLast7Days;
  backgroundID = other->backgroundID;
  imageID = other->imageID;
  borderID = other->borderID;
  acceptVisitors = other->acceptVisitors;
}

}  // namespace pelluna
