// How pushes read in the log. An absent field reads as nothing.

#include "core/text/Format.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/messages/world/pushes/PlxRefreshQuestParentNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/messages/world/pushes/PlxReserveObjectNotify.h"
#include "protocol/messages/world/pushes/PlxSyncNPC.h"
#include "protocol/messages/world/pushes/PlxUpdateNpcsNotify.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/world/PlxReserveState.h"
#include "protocol/model/world/PlxScript.h"
#include "protocol/model/world/PlxScriptAction.h"

namespace pelluna {
namespace {

// Works for any field that can be tested as a bool and has ToString behind an arrow, so one helper
// serves Refs to different records. The test comes first because an absent field has nothing to
// call.
std::string TextOf(const auto& field) { return field ? field->ToString() : ""; }

// A null record keeps its place: records reading a and b with a null between them give a,,b when
// the separator is a comma. An empty list gives an empty text.
template <class Record>
std::string Joined(const List<Ref<Record>>& records, std::string_view separator) {
  std::string text;
  for (int i = 0; i < records.Count(); ++i) text.append(i > 0 ? separator : "").append(TextOf(records[i]));
  return text;
}

}  // namespace

// Each pair brings its own trailing comma and space, so a map of a to 1 reads { a = 1,  }. An
// empty map reads as nothing, without braces. PlxChangeObjectNotify uses this too, so a change
// here alters both texts.
std::string PlxChangeObjectParentNotify::DumpDictionary(const Map<String, String>& state) {
  std::string text;
  for (const auto& [key, value] : state) text += fmt::format("{} = {}, ", key, value);
  return text.empty() ? "" : "{ " + text + " }";
}

// fmt fills the braces by position, so the arguments must follow the order of the labels; two
// swapped ids would still compile and appear under each other's label.
std::string PlxAddObjectNotify::ToString() const {
  const Ref<PlxRequest> body = Body();
  return fmt::format(
      "PlxAddObjectNotify parentInstanceId = {}, instanceId = {}, templateId = {}, version = {},  playerId = {}",
      body->parentInstanceID, body->instanceID, body->templateID, body->ver, body->pid);
}

// The vid and lid that the shared body also carries are not printed.
std::string PlxRemoveObjectNotify::ToString() const {
  const Ref<PlxRequest> body = Body();
  return fmt::format(
      "PlxRemoveObjectNotify parentInstanceId = {}, instanceId = {}, templateId = {}, version = {},  playerId = {}",
      body->parentInstanceID, body->instanceID, body->templateID, body->ver, body->pid);
}

// With no position, no qth and an empty state, the labels stay and the text ends in pos = , qth =
// , State = and a space.
std::string PlxChangeObjectNotify::ToString() const {
  const Ref<PlxRequest> body = Body();
  return fmt::format(
      "PlxChangeObjectNotify parentInstanceID = {}, instanceID = {}, templateID = {}, pid = {}, vid = {}, lid = {}, "
      "ver = {}, pos = {}, qth = {}, State = {}",
      body->parentInstanceID, body->instanceID, body->templateID, body->pid, body->vid, body->lid, body->ver,
      TextOf(body->pos), TextOf(body->qth), PlxChangeObjectParentNotify::DumpDictionary(body->state));
}

std::string PlxChangeObjectParentNotify::ToString() const {
  const Ref<PlxRequest> body = Body();
  return fmt::format(
      "PlxChangeObjectParentNotify oldParentID ={}, newParentID ={}, newParentTemplateID ={}, instanceID = {}, "
      "templateID = {}, pid = {}, vid ={}, lid ={}, pos = {}, qth ={}, state = {}",
      body->oldParentID, body->newParentID, body->newParentTemplateID, body->instanceID, body->templateID, body->pid,
      body->vid, body->lid, TextOf(body->pos), TextOf(body->qth), DumpDictionary(body->state));
}

std::string PlxChangePlayerStatNotify::ToString() const {
  const Ref<PlxRequest> body = Body();
  return fmt::format(
      "PlxChangePlayerStatNotify parentInstanceID = {}, instanceID = {}, templateID = {}, pid = {}, vid = {}, lid = "
      "{}, oldLevel = {}, newLevel = {}, contextTag = {}",
      body->parentInstanceID, body->instanceID, body->templateID, body->pid, body->vid, body->lid, body->oldLevel,
      body->newLevel, body->contextTag);
}

// Covers part of the body: vid, lid and sessionVersion are in its field list but not in this text.
std::string PlxChangePlayerNotify::ToString() const {
  const Ref<PlxRequest> body = Body();
  return fmt::format(
      "PlxChangePlayerNotify: pid = {}, isChatAllowed = {}, chatBlockExpiry = {} currentPlayerAvatarID = {} buildingID "
      "= {} tierID = {} synchronizeHome = {} acceptVisitors = {} tradingAllowed = {}",
      body->pid, Format::Bool(body->isChatAllowed), TextOf(body->chatBlockExpiry), body->currentPlayerAvatarID,
      body->buildingID, body->tierID, Format::Bool(body->synchronizeHome), Format::Bool(body->acceptVisitors),
      Format::Bool(body->tradingAllowed));
}

std::string PlxUpdateNpcsNotify::ToString() const {
  const Ref<PlxRequest> body = Body();
  // Each character's own text is bracketed, which keeps the bare comma between characters apart
  // from the comma and space between actions.
  return fmt::format("PlxUpdateNpcsNotify: zoneId = {} npcs = {}", body->zoneID, Joined(body->npcs, ","));
}

std::string PlxRefreshQuestParentNotify::ToString() const {
  const Ref<PlxRequest> body = Body();
  return fmt::format(
      "PlxRefreshQuestParentNotify oldParentID = {}, newParentID = {}, instanceID = {}, templateID = {}, pid = {}, vid "
      "= {}, lid = {}, pos = {}, qth = {}",
      body->oldParentID, body->newParentID, body->instanceID, body->templateID, body->pid, body->vid, body->lid,
      TextOf(body->pos), TextOf(body->qth));
}

std::string PlxReserveObjectNotify::ToString() const {
  // Named once so that the empty and the filled case share one layout; as a constexpr it can be
  // checked by fmt when compiling.
  constexpr const char* kForm =
      "PlxReserveObjectNotify: pid = {}, playerVillagerId = {} reserved = {}, objectOrdinalPair = {}, expiry = {}";
  const Ref<PlxReserveState> state = Body()->reserveState;
  // The values all come from inside reserveState, so without it the labels are kept and left
  // blank.
  if (!state) return fmt::format(kForm, "", "", "", "", "");
  return fmt::format(kForm, state->pid, state->playerVillagerID, Format::Bool(state->reserved),
                     TextOf(state->objectOrdinalPair), state->expiry);
}

// The oid is inherited. A character whose oid prints as 7, with actions reading a and b, gives
// [npcId = 7 actions = a, b]; without a script nothing follows the last equals sign but a space.
std::string PlxSyncNPC::ToString() const {
  return fmt::format("[npcId = {} actions = {}]", oid, script ? Joined(script->actions, ", ") : "");
}

}  // namespace pelluna
