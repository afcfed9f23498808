// Steps that raise what the shell shows by itself, which no screen of the game raises yet.

#include "client/shell/dialogs/SystemEventReminder.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

const JourneyStep kReminder("reminder", "TEXT",
                            [](Driver&, StepWords& words) { SystemEventReminder::DoEventReminder(words.Text()); });

}  // namespace
}  // namespace pelluna
