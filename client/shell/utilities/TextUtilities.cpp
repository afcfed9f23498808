/*
 * Replaces bracketed keywords in a text and hands the result to a callback. SubstituteKeywords
 * works in two stages: the player's words are filled in and delivered at once, then the item's
 * words follow from a downloaded descriptor or, failing that, from the item template. The callback
 * can therefore run twice, and the later text replaces the earlier one.
 */
#include "client/shell/utilities/TextUtilities.h"

#include <string_view>

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/text/Text.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {
namespace {

constexpr std::string_view kArticle = "[a_an]";
constexpr std::string_view kItem = "[selected_item]";

String WithPlayerWords(const String& text, const Weak<SessionManager>& session) {
  const auto info = session->PlayerInfoTO();
  const String nickname = info && !info->nickname.IsEmpty() ? info->nickname : "Missing Nickname";
  const auto pet = session->Player() ? session->Player()->GetCurrentPlayerAvatar() : nullptr;
  // Without a current pet the keyword is replaced by nothing, while a missing nickname gets a
  // visible placeholder.
  return Text::Replace(Text::Replace(text.View(), "[call_name]", nickname.View()), "[pet_name]",
                       pet ? pet->name.View() : "");
}

String WithItemWords(const String& text, const String& name, bool isPlural) {
  // "[a_an] [selected_item]" with the name "Apple" becomes "an Apple". A plural name gets no
  // article.
  const char* const article = TextUtilities::StartsWithVowel(name) ? "an" : "a";
  return Text::Replace(Text::Replace(text.View(), kArticle, isPlural ? "" : article), kItem, name.View());
}

String WithTemplateName(const String& text, const Ref<PlxAssetContainer>& item) {
  const auto itemTemplate = item.As<PlxItem>();
  // For anything but a PlxItem the keywords stay in the text.
  return itemTemplate ? WithItemWords(text, itemTemplate->name, false) : text;
}

}  // namespace

String TextUtilities::SubstituteKeywords(const Weak<SessionContext>& sessionContext, const String& input,
                                         const Ref<PlxAssetContainer>& item,
                                         const CallbackDelegate<String>& destination) {
  // Without a destination nothing is filled in, not even for the return value.
  if (input.IsNone() || !destination) return "";
  const String text = WithPlayerWords(input, sessionContext->SessionMgr());
  // Delivered before any download starts, so that the reader need not wait for it.
  destination(text);
  if (Text::IndexOf(input.View(), kArticle) < 0 && Text::IndexOf(input.View(), kItem) < 0) return text;

  if (const auto settings = DownloadManager::FirstAsset(item, AssetKinds::kJson)) {
    DownloadManager::LoadAsset<ItemDescriptor>(settings)
        .Done(kNoOwner,
              [text, destination](const Ref<ItemDescriptor>& descriptor) {
                // The owner of the callback may be destroyed while the download runs. The text is
                // captured by value and does not depend on the caller.
                if (!destination.IsOwnerDestroyed())
                  destination(WithItemWords(text, descriptor->ItemName, descriptor->ItemNameIsPlural));
              })
        .Fail(kNoOwner, [text, item, destination] {
          // The template's own name stands in for the descriptor's and is treated as singular.
          if (!destination.IsOwnerDestroyed()) destination(WithTemplateName(text, item));
        });
    // The item keywords are still unfilled here; the finished text goes only to the destination.
    return text;
  }
  const String whole = WithTemplateName(text, item);
  destination(whole);
  return whole;
}

void TextUtilities::SubstituteQuantity(const String& input, int quantity, const CallbackDelegate<String>& destination) {
  if (!input.IsNone() && destination) destination(Text::Replace(input.View(), "[reminder]", std::to_string(quantity)));
}

// The search gives the position of the first vowel, so only 0 counts: "Hat" gives 1 and is false.
// An empty word has no match and is false too.
bool TextUtilities::StartsWithVowel(const String& word) { return word.View().find_first_of("aeiouAEIOU") == 0; }

}  // namespace pelluna
