#pragma once

#include "protocol/messages/MessageTables.h"

namespace pelluna {

/// Expects the bodies of a message, empty and filled, to arrive with nothing lost.
void ExpectRoundTrip(ServiceClass serviceClass, const CallClass& call, bool isRegistered);
void ExpectRoundTrip(const NotifyClass& notify, bool isRegistered);

}  // namespace pelluna
