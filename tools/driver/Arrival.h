#pragma once

namespace pelluna {

/// Where the client is between the login screen and a place, as the driver's steps and other players of the game
/// tell it.
namespace Arrival {

/// Whether the login screen is up.
bool IsAtLogin();
/// Whether a change of place is under way. It is from the moment that it is asked for, though its loading screen goes
/// up only once the server has said where the place is: until then the place that is being left still shows.
bool IsTravelling();
/// Whether the client is signed in and at a place: no change of place under way and no loading screen up.
bool HasArrived();

}  // namespace Arrival

}  // namespace pelluna
