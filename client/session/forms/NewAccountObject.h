/*
 * Carries a filled-in registration form as one counted object, holding the credentials by
 * reference, so a change made through another reference to the same LoginObject shows here too.
 */
#pragma once

#include "client/session/forms/LoginObject.h"

namespace pelluna {

/// What a parent typed to register.
struct NewAccountObject : Counted {
  NewAccountObject(Ref<LoginObject> loginInfo, String email, String firstName, String lastName, String country,
                   String phone)
      : loginInfo(loginInfo), email(email), firstName(firstName), lastName(lastName), country(country), phone(phone) {}

  Ref<LoginObject> loginInfo;
  String email;
  String firstName;
  String lastName;
  String country;
  String phone;
};

}  // namespace pelluna
