#pragma once

#include "core/object/Ref.h"
#include "core/text/String.h"

namespace pelluna {

/// What a parent typed to sign in.
struct LoginObject : Counted {
  LoginObject(String username, String password) : username(std::move(username)), password(std::move(password)) {}

  String username;
  String password;
  String validationKey;
};

}  // namespace pelluna
