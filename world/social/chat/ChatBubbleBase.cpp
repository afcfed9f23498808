/*
 * Fills a chat bubble from one message and shows it when its content is ready. RenderChatMessage
 * hides the old content, sets the draw order and the mirroring, then decides whether the message
 * is a phrase, an emoji or typed text. Text is written at once, while an emoji waits first for its
 * item template and then for its look. Once there is something to show, FinalizeChatMessage makes
 * the bubble visible; it is virtual, so a subclass can add its own work at that moment.
 */
#include "world/social/chat/ChatBubbleBase.h"

#include "client/services/social/ChatService.h"
#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/text/Parse.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/social/emoji/EmojiItems.h"

namespace pelluna {

PELLUNA_COMPONENT(ChatBubbleBase);

void ChatBubbleBase::Describe(Type<ChatBubbleBase>& type) {
  using Self = ChatBubbleBase;
  type.Field("preTextFieldObject", &Self::preTextFieldObject)
      .Field("textFieldObject", &Self::textFieldObject)
      .Field("emojiImageObject", &Self::emojiImageObject);
}

void ChatBubbleBase::RenderChatMessage(const String& msgID, bool append, bool fromLeft, bool lastSibling,
                                       const String& preMsg, std::function<void()> onMessageReady) {
  // The bubble stays inactive from here until its content is ready, which for an emoji may be many
  // frames later. The label keeps its old text while hidden, and that is what lets `append` add to
  // the earlier line.
  ClearFields();
  lastSibling ? Object()->SetAsLastSibling() : Object()->SetAsFirstSibling();
  const Ref<ChatRootObject>& menu = ChatService::ChatStructure();
  const Ref<Textentry> entry =
      menu ? menu->TextEntries.Find([&](const Ref<Textentry>& each) { return each && each->id == msgID; }) : nullptr;
  const float side = fromLeft ? 1.0f : -1.0f;
  const Vector3 scale = Object()->LocalScale();
  // The sign is set afresh on the absolute width, so that showing a second line in the same bubble
  // cannot flip it back: with x at -1 and `fromLeft` true, 1 * |-1| gives 1.
  Object()->SetLocalScale({side * std::abs(scale.x), scale.y, scale.z});
  if (preTextFieldObject) {
    const bool hasPrefix = !preMsg.IsEmpty();
    preTextFieldObject->SetActive(hasPrefix);
    if (hasPrefix) SetText(preTextFieldObject, preMsg, false);
  }
  const std::optional<int64_t> number = Parse::TryInt64(msgID.View());
  // An id that is no number cannot name an item, so it is shown as text. A number is tried as an
  // emoji unless the menu lists it as a text phrase.
  if ((entry && entry->type == "text") || !number)
    return ShowText(entry ? entry->content : msgID, append, side, onMessageReady);
  ShowEmoji(PlxOID(*number), side, std::move(onMessageReady))
      .Done(this,
            [this, msgID, append, side](bool isEmoji) {
              // A number that names no emoji was typed as it stands.
              if (!isEmoji && Object()) ShowText(msgID, append, side, {});
            })
      .Fail(this, [](const Reason&) {
        // A look that did not load leaves the bubble hidden.
      });
}

void ChatBubbleBase::ShowText(const String& text, bool append, float side,
                              const std::function<void()>& onMessageReady) {
  IsEmoji = false;
  if (emojiImageObject) emojiImageObject->Object()->SetActive(false);
  textFieldObject->SetActive(true);
  // The parent's x scale carries the same sign, and -1 * -1 = 1 keeps the letters readable in a
  // mirrored bubble.
  textFieldObject->SetLocalScale({side, 1, 1});
  SetText(textFieldObject, text, append);
  FinalizeChatMessage();
  if (onMessageReady) onMessageReady();
}

Promise<bool> ChatBubbleBase::ShowEmoji(PlxOID id, float side, std::function<void()> onMessageReady) {
  const auto context = BaseController::GetSessionContext();
  if (!context) co_return false;
  const auto items = co_await context->GetService<TemplateCacheService>()->GetItemTemplatesByOIDs({id});
  const Ref<PlxItem> item = items.FirstOrDefault();
  // Only an emoji's look is loaded for an id that another player sent.
  if (!item || !IsEmojiItem(*item)) co_return false;
  IsEmoji = true;
  emojiImageObject->Object()->SetActive(true);
  emojiImageObject->Object()->SetLocalScale({side, 1, 1});
  // A template look is placed as a child, and the image itself stays disabled as ClearFields left
  // it. A bundled picture is drawn by the image, which is therefore enabled once loaded.
  if (const Ref<PlxAsset> model = DownloadManager::FirstAsset(item, AssetKinds::kTemplate)) {
    const Ref<Template> loaded = co_await DownloadManager::LoadAsset<Template>(model);
    const Weak<SceneObject> shown = Instantiate(loaded, emojiImageObject->Object());
    const Weak<UiRect> rect = UiRect::Of(shown);
    // Anchors at opposite corners with no extra size make the look fill the image's rectangle.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetExtraSize({0, 0});
    shown->SetLocalPosition({0, 0, 0});
  } else if (item->assetMap.Contains(AssetKinds::kBundledPicture)) {
    co_await DownloadManager::LoadImage(item, emojiImageObject);
    emojiImageObject->SetEnabled(true);
  } else {
    // An emoji with no look leaves the bubble hidden.
    co_return true;
  }
  FinalizeChatMessage();
  if (onMessageReady) onMessageReady();
  co_return true;
}

void ChatBubbleBase::FinalizeChatMessage() { Object()->SetActive(true); }

void ChatBubbleBase::ClearFields() {
  Object()->SetActive(false);
  if (textFieldObject) textFieldObject->SetActive(false);
  if (emojiImageObject) {
    emojiImageObject->Object()->SetActive(false);
    emojiImageObject->SetEnabled(false);
  }
  IsEmoji = false;
  if (preTextFieldObject) preTextFieldObject->SetActive(false);
}

void ChatBubbleBase::SetText(const Weak<SceneObject>& object, const String& text, bool append) {
  const Weak<Label> label = object ? object->GetComponent<Label>() : nullptr;
  if (!label) return;
  label->SetRich(false);
  // An empty label takes the text alone, so that no blank line stands above it. "Hi" followed by
  // "there" becomes two lines.
  if (!append || label->Text().IsEmpty()) return label->SetText(text);
  label->SetText(label->Text() + "\n" + text);
}

}  // namespace pelluna
