#pragma once

#include <vector>

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Graphic;
class Label;

/// The images of a card of an InfoPanel that fade out with it.
class InfoCard : public Component {
 public:
  static void Describe(Type<InfoCard>& type);

  std::vector<Weak<Graphic>> images;
};

/// A panel over play, shown before and after a level: a title, a message and a detail, each line on a parent that
/// carries its picture, and one of `cards`, the game's own pictures of a level's kind say. It fades out together
/// with the card's images and pictures of the game's own, or is hidden at once.
class InfoPanel : public Component {
 public:
  static void Describe(Type<InfoPanel>& type);
  void Update() override;

  void Show(const String& heading, const String& text);
  /// With the card at index `card`, which it returns.
  SceneObject& Show(const String& heading, const String& text, int card);
  /// Hides a part of the card for this showing: it comes back when the panel hides.
  void HidePart(const Weak<SceneObject>& part);
  void ShowDetail(const String& text);
  /// Gives up, for this showing, the `footHeight` at the bottom of the panel where the detail line or the card's own
  /// picture stands, when neither shows, so that no empty band is left there. The lines above should hang from the
  /// panel's top.
  void GiveUpFoot();
  void Hide();
  bool IsShowing() const;
  /// Lowers the alpha of the title, the message's picture and `also` over `fadeSeconds`, the message taking the
  /// title's colour; then puts them back at full alpha and calls `faded`, which usually hides the panel.
  void FadeOut(std::vector<Weak<Graphic>> also, CallbackDelegate<> faded);
  /// The same with the images of the card that shows.
  void FadeOut(CallbackDelegate<> faded);

 private:
  void SetAlpha(float alpha);

  Weak<Label> title, message, detail;
  float fadeSeconds = 1;
  float footHeight = 0;
  std::vector<Weak<SceneObject>> cards;

  Weak<SceneObject> card;
  std::vector<Weak<SceneObject>> hiddenParts;
  float footGivenUp = 0;

  std::vector<Weak<Graphic>> fading;
  CallbackDelegate<> onFaded;
  bool isFading = false;
};

}  // namespace pelluna
