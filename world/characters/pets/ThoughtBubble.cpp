/*
 * Shows the pet's thoughts in a bubble, one at a time. Notify posts a thought on the bus,
 * RenderPetThought receives it and gets its phrase from ThoughtCase, and BubbleExpire hides it
 * again. `isThinking` is true from showing to hiding and keeps other thoughts out.
 */
#include "world/characters/pets/ThoughtBubble.h"

#include "client/session/SessionManager.h"
#include "core/math/Random.h"
#include "core/text/Text.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/bus/NotificationService.h"

namespace pelluna {

PELLUNA_COMPONENT(ThoughtBubble);

void ThoughtBubble::Notify(Thought thought, const String& text) {
  NotificationService<Thought, String>::Notify(kChannel, thought, text);
}

void ThoughtBubble::Describe(Type<ThoughtBubble>& type) {
  using Self = ThoughtBubble;
  type.Field("textFieldObject", &Self::textFieldObject)
      .Field("bubble", &Self::bubble)
      .Field("bubbleLifetime", &Self::bubbleLifetime);
}

void ThoughtBubble::Start() {
  NotificationService<Thought, String>::AddListener(kChannel, {this, &ThoughtBubble::RenderPetThought});
  if (bubble) bubble->SetActive(false);
}

void ThoughtBubble::OnDestroy() {
  if (NotificationServiceInternal::ListenerCount(kChannel) > 0)
    NotificationService<Thought, String>::RemoveListener(kChannel, {this, &ThoughtBubble::RenderPetThought});
}

// An empty list returns before the draw, as there would be nothing to pick from. With a chance of
// 25, the draws 0 to 24 let a phrase through.
String ThoughtBubble::GetThought(const List<String>& phrases, int chanceOfOccurence) {
  if (phrases.IsEmpty()) return {};
  Random& random = Random::Shared();
  if (random.Range(0, 101) >= chanceOfOccurence) return {};
  return phrases[random.Next(phrases.Count())];
}

// A custom text skips the chance and is returned as it is. None and values outside the enum give
// an empty phrase.
String ThoughtBubble::ThoughtCase(Thought thoughtType, const String& text) const {
  if (thoughtType == Thought::CustomThought) return text;
  const int kind = static_cast<int>(thoughtType);
  if (kind < 1 || kind > static_cast<int>(Thought::GrowthMoment)) return {};
  return GetThought(Phrases(thoughtType), ChanceOf(thoughtType));
}

void ThoughtBubble::RenderPetThought(Thought thought, const String& text) {
  String phrase = ThoughtCase(thought, text);
  if (phrase.View().find(kNickName) != std::string_view::npos) {
    const auto session = GetSession();
    // Without a session the name is cut out: "[nick_name]!" leaves "!", which is too short to be
    // shown below.
    phrase = Text::Replace(phrase, kNickName, session && session->PlayerInfoTO() ? session->Greeting() : String());
  }
  if (phrase.Length() < 2 || isThinking) return;

  isThinking = true;
  if (textFieldObject) textFieldObject->SetActive(true);
  if (bubble) bubble->SetActive(true);
  SetText(phrase);
  currentTimerCoroutine.Stop();
  currentTimerCoroutine = StartRoutine(BubbleExpire());
}

// Clearing `isThinking` is what lets the next thought in, so it comes last, once the bubble is
// empty and hidden.
Routine ThoughtBubble::BubbleExpire() {
  co_await Seconds(bubbleLifetime);
  ClearFields();
  if (bubble) bubble->SetActive(false);
  currentTimerCoroutine = {};
  isThinking = false;
}

void ThoughtBubble::ClearFields() { SetText({}); }

void ThoughtBubble::SetText(const String& text) {
  if (!textFieldObject) return;
  if (const auto label = textFieldObject->GetComponent<Label>()) label->SetText(text);
}

}  // namespace pelluna
