#pragma once

#include "core/object/CallbackDelegate.h"
#include "core/object/Counted.h"
#include "core/text/String.h"

namespace pelluna {

/// One message that waits for its turn, or is on screen.
struct SystemMessageObject : Counted {
  String titleText;
  String contentText;
  String buttonText;
  String cancelButtonText;
  /// True for OK, false for Cancel.
  CallbackDelegate<bool> callback;
  /// Picks the OK button's sprite from the skin.
  int buttonType = 2;
  String skinName;
  String dialogTemplate;
  /// Tells of the signed-in session, and goes when it ends: the next player must not find it at the login screen.
  bool endsWithSession = false;
  /// Tells the player of something that a session lost for good took with it, such as a game's score: it stays when
  /// the messages of that session's other calls are dropped on the way back to the login screen.
  bool outlivesLostSession = false;
};

}  // namespace pelluna
