#pragma once

#include <vector>

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Graphic;
class Label;

/// A panel over play, shown before and after a level: a title, a message and a detail, each line on a parent that
/// carries its picture. It fades out together with pictures of the game's own, or is hidden at once.
class InfoPanel : public Component {
 public:
  static void Describe(Type<InfoPanel>& type);
  void Update() override;

  void Show(const String& heading, const String& text);
  void ShowDetail(const String& text);
  void Hide();
  bool IsShowing() const;
  /// Lowers the alpha of the title, the message's picture and `also` over `fadeSeconds`, the message taking the
  /// title's colour; then puts them back at full alpha and calls `faded`, which usually hides the panel.
  void FadeOut(std::vector<Weak<Graphic>> also, CallbackDelegate<> faded);

 private:
  void SetAlpha(float alpha);

  Weak<Label> title, message, detail;
  float fadeSeconds = 1;

  std::vector<Weak<Graphic>> fading;
  CallbackDelegate<> onFaded;
  bool isFading = false;
};

}  // namespace pelluna
