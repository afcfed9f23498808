#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "world/social/keyboard/ChatKeyboardKeyType.h"

namespace pelluna {

class Image;
class Label;
class VirtualKeyboard;
struct ChatKeyboardKeyData;

/// One key of an on-screen keyboard. A String key relabels itself as the keyboard's state changes.
class ChatKeyboardKey : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerDragHandler {
 public:
  static void Describe(pelluna::Type<ChatKeyboardKey>& type);

  void Start() override;
  void OnDestroy() override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;

  /// Makes the key as a layout says, with the icon that its sprite name stands for.
  Weak<ChatKeyboardKey> Setup(const Weak<VirtualKeyboard>& keyboard, const ChatKeyboardKeyData& data,
                              const String& icon);

  /// The one given, else the first in the scene.
  Weak<VirtualKeyboard> Keyboard();
  ChatKeyboardKeyType Type() const { return keyType; }
  /// Only String keys have a text.
  String Text();
  void SetText(const String& value);
  Color KeyColor() const;
  void SetKeyColor(Color value);
  void SetSprite(const String& icon);

  /// Shows what a String key types in that state.
  void Relabel(ChatKeyboardState state);

  ChatKeyboardKeyType keyType = ChatKeyboardKeyType::String;
  String normalString;
  String shiftedString;
  String symbolString;
  bool ListenToKeycodeInput = false;
  Key KeyCodeToListen = Key::None;

 private:
  Weak<Label> TextComponent();

  Weak<VirtualKeyboard> keyboard;
  Weak<Image> keyImage;
  Weak<Label> textComponent;
  bool lookedUp = false;
};

}  // namespace pelluna
