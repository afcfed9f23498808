/*
 * Sends sound or text to the server and returns its conversion, holding no state between calls.
 */
#include "client/services/reference/SpeechServices.h"

#include "client/services/collection/TextId.h"
#include "protocol/messages/queries/messages/PlxGetSpeechToTextSvc.h"
#include "protocol/messages/queries/messages/PlxGetTextToSpeechSvc.h"

namespace pelluna {

Promise<String> SpeechServices::GetText(Bytes sound) { co_return (co_await Call<PlxGetSpeechToTextSvc>(sound))->text; }

Promise<Bytes> SpeechServices::GetSpeech(String text, PlxOID objectId) {
  // The id derived from the text is used only when the caller gives none. An answer without data
  // yields empty Bytes, not an error.
  co_return (co_await Call<PlxGetTextToSpeechSvc>(text, objectId ? objectId : IdOfText(text)))->data.value_or(Bytes());
}

}  // namespace pelluna
