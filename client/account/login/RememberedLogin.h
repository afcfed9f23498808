#pragma once

#include "core/text/String.h"

/// The credentials that this device keeps in its secure store. What is missing reads as empty.
namespace pelluna::RememberedLogin {

String UserName();
String Password();
void Remember(const String& userName, const String& password);
void Forget();

/// The login type of SessionContext that they call for.
int LoginType();

}  // namespace pelluna::RememberedLogin
