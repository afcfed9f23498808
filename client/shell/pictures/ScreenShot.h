#pragma once

#include "client/shell/pictures/SavePictureBase.h"
#include "engine/render/Picture.h"

namespace pelluna {

class Texture;
class UiRect;

/// Saves a part of the screen, or a texture, and tells the player. Once that message is closed, "ScreenshotComplete"
/// or "ScreenshotFailed" is sent upward.
class ScreenShot : public SavePictureBase {
 public:
  /// What the element covers. With `overlayRect`, its own rectangle is taken to be in screen pixels already.
  void TakeSnapShot(const Weak<UiRect>& rect, const Weak<UiRect>& parentRect, const String& fileName,
                    bool overlayRect = false);
  void TakeSnapShot(const Ref<Texture>& texture, const String& fileName);

 protected:
  Routine TakeAndSave(Ref<Texture> texture, String fileName);
  void ShowFeedback(const String& title, const String& text);
  void ShowNegativeFeedback(const String& title, const String& text);

 private:
  void SaveCopy(Picture picture, const String& fileName);
  void UserConfirmed() { Object()->SendUp("ScreenshotComplete"); }
  void UserDenied() { Object()->SendUp("ScreenshotFailed"); }
};

}  // namespace pelluna
