/*
 * Passes each request straight to the server and hands back the content from the answer, keeping
 * nothing between calls.
 */
#include "client/services/reference/HelpServices.h"

#include "protocol/messages/commands/votes/PlxAddCommentSvc.h"
#include "protocol/messages/queries/messages/PlxGetWebContentByKeywordsSvc.h"
#include "protocol/messages/queries/messages/PlxGetWebContentSvc.h"

namespace pelluna {

// The faqs value has three states: true, false and unset. An unset one is handed on as it is, not
// turned into false.
Promise<List<Ref<PlxWebContent>>> HelpServices::GetWebContent(List<String> keywords, std::optional<bool> faqs) {
  co_return (co_await Call<PlxGetWebContentByKeywordsSvc>(keywords, faqs))->webContents;
}

Promise<List<Ref<PlxWebContent>>> HelpServices::GetWebContentById(List<PlxOID> ids) {
  co_return (co_await Call<PlxGetWebContentSvc>(ids))->webContents;
}

Promise<> HelpServices::SendFeedback(int16_t rating, String comment) {
  co_await Call<PlxAddCommentSvc>(rating, comment);
}

}  // namespace pelluna
