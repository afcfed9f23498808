#pragma once

#include "core/object/CallbackDelegate.h"
#include "core/object/Ref.h"
#include "core/text/String.h"

namespace pelluna {

class PlxAssetContainer;
class SessionContext;

/// Fills in the keywords of texts that come from the server.
namespace TextUtilities {

/// Hands the text to `destination` at once with "[call_name]" and "[pet_name]" filled in and, if it speaks of an item,
/// again with "[a_an]" and "[selected_item]", which may take a download. Gives the last text that it has by then.
String SubstituteKeywords(const Weak<SessionContext>& sessionContext, const String& input,
                          const Ref<PlxAssetContainer>& item, const CallbackDelegate<String>& destination);
/// Fills in "[reminder]".
void SubstituteQuantity(const String& input, int quantity, const CallbackDelegate<String>& destination);
bool StartsWithVowel(const String& word);

}  // namespace TextUtilities

}  // namespace pelluna
