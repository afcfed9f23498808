/*
 * Shows and hides the lines and card of a panel, and fades them out. What a showing changes is
 * remembered (the card, the hidden parts, the height given up), so that Hide can undo it and leave
 * the panel ready for the next one. A fade runs in Update with the title's alpha as its only
 * progress value, and ends by calling back rather than by hiding anything itself.
 */
#include "minigames/common/InfoPanel.h"

#include <utility>

#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

namespace {

void ShowLine(Label& line, bool shown) {
  // The parent carries the line's picture, so it has to go on and off with the text.
  line.Object()->Parent()->SetActive(shown);
  line.Object()->SetActive(shown);
}

}  // namespace

PELLUNA_COMPONENT(InfoCard);
PELLUNA_COMPONENT(InfoPanel);

void InfoCard::Describe(Type<InfoCard>& type) { type.Field("images", &InfoCard::images); }

void InfoPanel::Describe(Type<InfoPanel>& type) {
  using Self = InfoPanel;
  type.Field("title", &Self::title).Field("message", &Self::message).Field("detail", &Self::detail);
  type.Field("fadeSeconds", &Self::fadeSeconds).Field("cards", &Self::cards).Field("footHeight", &Self::footHeight);
  type.Required("title", "message", "detail");
}

void InfoPanel::Show(const String& heading, const String& text) {
  title->Object()->SetActive(true);
  title->SetText(heading);
  ShowLine(*message, true);
  message->SetText(text);
}

SceneObject& InfoPanel::Show(const String& heading, const String& text, int index) {
  Show(heading, text);
  card = cards.at(static_cast<size_t>(index));
  card->SetActive(true);
  return *card;
}

void InfoPanel::HidePart(const Weak<SceneObject>& part) {
  part->SetActive(false);
  hiddenParts.push_back(part);
}

void InfoPanel::ShowDetail(const String& text) {
  ShowLine(*detail, true);
  detail->SetText(text);
}

void InfoPanel::GiveUpFoot() {
  // A second call in the same showing must not shrink the panel again.
  if (footGivenUp > 0 || footHeight <= 0) return;
  footGivenUp = footHeight;
  const auto rect = UiRect::Of(Object());
  rect->SetHeight(rect->Size().y - footGivenUp);
}

void InfoPanel::Hide() {
  if (footGivenUp > 0) {
    const auto rect = UiRect::Of(Object());
    // A height of 400 with a foot of 80 went to 320 and returns to 400 here. The exchange zeroes
    // the amount, so a repeated Hide adds nothing.
    rect->SetHeight(rect->Size().y + std::exchange(footGivenUp, 0.0f));
  }
  for (const Weak<SceneObject>& part : hiddenParts) {
    if (part) part->SetActive(true);
  }
  hiddenParts.clear();
  if (const Weak<SceneObject> shown = std::exchange(card, nullptr)) shown->SetActive(false);
  title->Object()->SetActive(false);
  ShowLine(*message, false);
  ShowLine(*detail, false);
}

bool InfoPanel::IsShowing() const { return title->Object()->IsActiveSelf(); }

void InfoPanel::FadeOut(std::vector<Weak<Graphic>> also, CallbackDelegate<> faded) {
  fading = std::move(also);
  fading.push_back(message->Object()->Parent()->GetComponent<Graphic>());
  onFaded = std::move(faded);
  isFading = true;
}

void InfoPanel::FadeOut(CallbackDelegate<> faded) {
  const Weak<InfoCard> images = card ? card->GetComponent<InfoCard>() : nullptr;
  FadeOut(images ? images->images : std::vector<Weak<Graphic>>(), std::move(faded));
}

void InfoPanel::Update() {
  if (!isFading) return;
  const float alpha = title->Alpha() - Time::Delta() / fadeSeconds;
  // On the last step the alpha jumps back to 1, so the next showing starts opaque.
  SetAlpha(alpha > 0 ? alpha : 1);
  if (alpha > 0) return;
  // Cleared before the callback, so that a fade started from within it is not switched off
  // afterwards.
  isFading = false;
  onFaded();
}

void InfoPanel::SetAlpha(float alpha) {
  for (const Weak<Graphic>& graphic : fading) {
    if (graphic) graphic->SetAlpha(alpha);
  }
  title->SetAlpha(alpha);
  message->SetColor(title->GetColor());
}

}  // namespace pelluna
