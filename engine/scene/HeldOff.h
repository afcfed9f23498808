#pragma once

namespace pelluna {

class Component;

/// Switches a component off for a while, as words that a panel of the interface cuts, apart from its own `enabled`:
/// that stays what the rest of the game last chose, and may change meanwhile. Let go, it runs again only if that is
/// on. Holding it twice is holding it once.
void HoldOff(Component& component, bool held);
bool IsHeldOff(const Component& component);

}  // namespace pelluna
