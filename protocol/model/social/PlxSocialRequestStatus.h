#pragma once

namespace pelluna {

/// The values of PlxPlayerSocialRequest::status, which travels as a number.
enum class PlxSocialRequestStatus { SENT, ACCEPTED, REJECTED, PROCESSED, EXPIRED };

}  // namespace pelluna
