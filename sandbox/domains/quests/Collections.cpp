// What the collections ask of the server besides the rules of every quest.

#include "protocol/messages/commands/friends/PlxClaimSocialRequestsSvc.h"
#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {
namespace {

// Nothing in this world makes social requests, so a collection's claim of its friends' help gives nothing. The
// instance has to be the player's own.
const Handler<PlxClaimSocialRequestsSvc> kClaimHelp([](Call& call, auto& request, auto& answer) {
  call.My<Journal>().Get(request.playerQuestId);
  answer.questAwardElements = Granted::Create();
});

}  // namespace
}  // namespace pelluna::sandbox
