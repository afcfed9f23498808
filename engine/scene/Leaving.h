#pragma once

namespace pelluna {

class Component;

/// Whether a component is on its way out: due to be destroyed at the end of the frame, by itself or with its object or
/// one above it, or being destroyed now. A registry of one component a kind lets a newcomer take the place of one that
/// leaves, as when a place is built anew in one frame.
bool IsLeaving(const Component& component);

}  // namespace pelluna
