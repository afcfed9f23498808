#pragma once

namespace pelluna {

/// Which gifts a query asks for. It travels as an int.
enum class PlxPlayerGiftAction { ALL, GIFTED, UNGIFTED, REJECTED, OPENED, UNOPENED };

}  // namespace pelluna
