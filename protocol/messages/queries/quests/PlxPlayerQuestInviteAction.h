#pragma once

namespace pelluna {

/// Which invitations a query asks for. It travels as an int.
enum class PlxPlayerQuestInviteAction { ALL, OUTSTANDING, REJECTED, ACCEPTED };

}  // namespace pelluna
