#pragma once

#include "core/object/CallbackDelegate.h"
#include "core/object/Ref.h"

namespace pelluna {

class PlxErrorMessage;
class PlxMessage;
class PlxRequestMessage;
class PlxResponseMessage;
class PlxSession;
struct ViewContext;

// The handlers that a session calls, apart from the session itself, so that those who pass them on need not see it.
using SessionResponseHandler =
    CallbackDelegate<Ref<PlxSession>, Ref<PlxResponseMessage>, Ref<PlxRequestMessage>, ViewContext>;
using SessionErrorHandler =
    CallbackDelegate<Ref<PlxSession>, Ref<PlxErrorMessage>, Ref<PlxRequestMessage>, ViewContext>;
using SessionMessageHandler = CallbackDelegate<Ref<PlxSession>, Ref<PlxMessage>>;

}  // namespace pelluna
