/*
 * Copies pixels from the screen or a texture and saves them to the gallery. Both forms of
 * TakeSnapShot read the pixels during the call, so later changes to the source do not reach the
 * picture. The saving waits for the end of the frame, and its outcome returns through one of the
 * two feedback methods.
 */
#include "client/shell/pictures/ScreenShot.h"

#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRect.h"

namespace pelluna {

PELLUNA_COMPONENT(ScreenShot);

void ScreenShot::TakeSnapShot(const Weak<UiRect>& rect, const Weak<UiRect>&, const String& fileName, bool overlayRect) {
  // The casts below drop fractions: a width of 99.8 gives 99 pixels.
  const Rect area = overlayRect ? rect->Area() : rect->ScreenArea();
  SaveCopy(Graphics::CaptureScreen().Crop(static_cast<int>(area.x), static_cast<int>(area.y),
                                          static_cast<int>(area.width), static_cast<int>(area.height)),
           fileName);
}

void ScreenShot::TakeSnapShot(const Ref<Texture>& texture, const String& fileName) {
  SaveCopy(texture->ReadPixels(), fileName);
}

void ScreenShot::SaveCopy(Picture picture, const String& fileName) {
  StartRoutine(TakeAndSave(New<Texture>(std::move(picture), TextureOptions{.mipmaps = false}), fileName));
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine ScreenShot::TakeAndSave(Ref<Texture> texture, String fileName) {
  co_await FrameEnd();
  // A failure is thrown again after its feedback, so a step added below would run only on success.
  SaveToDevice(fileName, texture, {this, &ScreenShot::ShowFeedback}, {this, &ScreenShot::ShowNegativeFeedback});
}

void ScreenShot::ShowFeedback(const String& title, const String& text) {
  SystemMessageManager::Tell(title, text, {this, &ScreenShot::UserConfirmed});
}

void ScreenShot::ShowNegativeFeedback(const String& title, const String& text) {
  SystemMessageManager::Tell(title, text, {this, &ScreenShot::UserDenied});
}

}  // namespace pelluna
