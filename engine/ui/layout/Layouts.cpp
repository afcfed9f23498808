/*
 * Keeps a queue of rects whose layout is out of date and works it off in rounds, parents before
 * children, and answers how long a rect wants to be or may shrink to. A content change enters
 * through Invalidate, which queues the rect and the parents that depend on it; Flush then lets the
 * parts of a queued rect fit it before they arrange its children. The size queries weigh
 * LayoutItem, SizeFitter, fixed size and content against each other. The queue and the Settled
 * event are static state shared by all callers.
 */
#include "engine/ui/layout/Layouts.h"

#include <algorithm>

#include "core/diagnostics/Failure.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/SizeFitter.h"

namespace pelluna {
namespace {

/// Each round settles one more level of nesting. Layouts that keep undoing each other go on in the next frame.
constexpr int kMostRounds = 32;

struct Pending {
  std::vector<Weak<UiRect>> rects;
  bool flushing = false;
};

Pending& State() {
  static Pending pending;
  return pending;
}

const bool kResets = World::AddReset([] {
  State() = {};
  Layouts::Settled().Clear();
});

template <class T>
const T* PartOf(const UiRect& rect) {
  for (const Ref<UiComponent>& part : rect.Parts()) {
    if (const auto* found = dynamic_cast<const T*>(part.Get())) return found;
  }
  return nullptr;
}

UiRect* ArrangingParent(const UiRect& rect) {
  const SceneObject* above = rect.Object()->ParentPointer();
  UiRect* parent = above ? above->GetComponent<UiRect>().Get() : nullptr;
  if (!parent) return nullptr;
  const auto arranges = [](const Ref<UiComponent>& part) { return part->ArrangesChildren(); };
  return std::any_of(parent->Parts().begin(), parent->Parts().end(), arranges) ? parent : nullptr;
}

/// The parent whose fitter goes by where its children hang.
UiRect* HoldingParent(const UiRect& rect) {
  const SceneObject* above = rect.Object()->ParentPointer();
  UiRect* parent = above ? above->GetComponent<UiRect>().Get() : nullptr;
  const auto* fitter = parent ? PartOf<SizeFitter>(*parent) : nullptr;
  return fitter && fitter->HoldsChildren() ? parent : nullptr;
}

UiRect* ConcernedParent(const UiRect& rect) {
  UiRect* parent = ArrangingParent(rect);
  return parent ? parent : HoldingParent(rect);
}

// Buckets by depth, so queue order survives within a level: depths 3, 1, 3 come out as 1, 3, 3.
// Rects that have died since they were queued are dropped.
std::vector<Weak<UiRect>> OutermostFirst(const std::vector<Weak<UiRect>>& rects) {
  std::vector<std::vector<Weak<UiRect>>> byDepth;
  for (const Weak<UiRect>& rect : rects) {
    if (!rect) continue;
    size_t depth = 0;
    for (const SceneObject* above = rect->Object().Get(); above; above = above->ParentPointer()) ++depth;
    if (depth >= byDepth.size()) byDepth.resize(depth + 1);
    byDepth[depth].push_back(rect);
  }
  std::vector<Weak<UiRect>> sorted;
  for (const auto& level : byDepth) sorted.insert(sorted.end(), level.begin(), level.end());
  return sorted;
}

// The first source that yields a size wins: LayoutItem, fitter, fixed size, then content. A fitter
// that holds children may yield nothing, which falls through to the fixed size. The item's minimum
// is applied last, so a fixed size of 80 under a minimum of 100 gives 100. Content is a callable
// so that it is measured only when needed.
template <class Content>
float Preferred(const UiRect& rect, int axis, const Content& content) {
  const auto* item = PartOf<LayoutItem>(rect);
  const auto* fitter = PartOf<SizeFitter>(rect);
  std::optional<float> size = item ? item->Preferred(axis) : std::nullopt;
  if (!size && fitter && fitter->Fits(axis)) {
    size = fitter->HoldsChildren() ? fitter->HoldingLength(axis) : fitter->Limit(axis, content());
  }
  if (!size) size = rect.FixedSize(axis);
  return std::max(size ? *size : content(), item ? item->MinSize()[axis] : 0.0f);
}

}  // namespace

void Layouts::Queue(UiRect& rect) {
  // The flag keeps a rect from being queued twice; Flush clears it when the rect's turn comes.
  if (rect.awaitsLayout || !rect.IsActiveAndEnabled()) return;
  rect.awaitsLayout = true;
  State().rects.push_back(&rect);
}

void Layouts::Invalidate(UiRect& rect) {
  if (!rect.Object() || !rect.Object()->IsActive()) return;
  // The climb ends at the first parent that neither arranges its children nor sizes itself by
  // them.
  for (UiRect* touched = &rect; touched; touched = ConcernedParent(*touched)) Queue(*touched);
}

void Layouts::Flush() {
  Pending& pending = State();
  if (pending.flushing) return;
  pending.flushing = true;
  const auto runRounds = [&pending] {
    for (int round = 0; round < kMostRounds && !pending.rects.empty(); ++round) {
      // Taking the whole queue first leaves it empty, so rects queued while this batch runs wait
      // for the next round instead of changing the list being walked.
      for (const Weak<UiRect>& rect : OutermostFirst(std::exchange(pending.rects, {}))) {
        if (!rect) continue;
        // Cleared before the work, so that this rect can be queued again by what its own fitting
        // or arranging changes.
        rect->awaitsLayout = false;
        Guarded("interface layout", [&] {
          rect->GiveParentARect();
          // A copy, so the loops below stay valid if parts are added or removed meanwhile.
          const std::vector<Ref<UiComponent>> parts = rect->Parts();
          const Rect before = rect->Area();
          for (const Ref<UiComponent>& part : parts) part->FitSelf();
          // A parent that holds its children where they hang is fitted again once one of them has fitted itself.
          if (rect->Area() != before) {
            if (UiRect* holder = HoldingParent(*rect)) Queue(*holder);
          }
          // Arranging comes after fitting because children are placed within the area that the
          // fitters have just set.
          for (const Ref<UiComponent>& part : parts) part->ArrangeChildren();
        });
      }
    }
  };
  runRounds();
  if (!Settled().IsEmpty()) {
    // The flushing flag is still set here, so a Flush called by a listener returns at once; what
    // it queues is laid out by the rounds below.
    Settled().Raise();
    // What the results placed may want laying out in turn.
    runRounds();
  }
  pending.flushing = false;
}

Event<>& Layouts::Settled() {
  static Event<> settled;
  return settled;
}

void Layouts::RebuildNow(const Weak<SceneObject>& object) {
  if (object) Invalidate(*UiRect::Of(object));
  Flush();
}

float Layouts::ContentWidth(const UiRect& rect) {
  float width = 0;
  for (const Ref<UiComponent>& part : rect.Parts()) width = std::max(width, part->ContentWidth().value_or(0));
  return width;
}

float Layouts::ContentHeight(const UiRect& rect, float width) {
  float height = 0;
  for (const Ref<UiComponent>& part : rect.Parts()) height = std::max(height, part->ContentHeight(width).value_or(0));
  return height;
}

float Layouts::PreferredWidth(const UiRect& rect) {
  return Preferred(rect, 0, [&] { return ContentWidth(rect); });
}

float Layouts::PreferredHeight(const UiRect& rect, float width) {
  return Preferred(rect, 1, [&] { return ContentHeight(rect, width); });
}

namespace {

enum class Give { ToLeast, ToSmallest, ToBarest };

float Least(const UiRect& rect, int axis, Give give) {
  const auto* item = PartOf<LayoutItem>(rect);
  float least = item ? item->MinSize()[axis] : 0.0f;
  // A rigid rect's least is its preferred length, and its parts are not asked. Height is measured
  // at the rect's current width.
  if (Layouts::IsRigid(rect, axis)) {
    const float own = axis == 0 ? Layouts::PreferredWidth(rect) : Layouts::PreferredHeight(rect, rect.Area().width);
    return std::max(least, own);
  }
  for (const Ref<UiComponent>& part : rect.Parts()) {
    const std::optional<float> length = give == Give::ToLeast      ? part->LeastLength(axis)
                                        : give == Give::ToSmallest ? part->SmallestLength(axis)
                                                                   : part->BarestLength(axis);
    least = std::max(least, length.value_or(0));
  }
  return least;
}

}  // namespace

float Layouts::LeastLength(const UiRect& rect, int axis) { return Least(rect, axis, Give::ToLeast); }

float Layouts::SmallestLength(const UiRect& rect, int axis) { return Least(rect, axis, Give::ToSmallest); }

float Layouts::BarestLength(const UiRect& rect, int axis) { return Least(rect, axis, Give::ToBarest); }

bool Layouts::IsRigid(const UiRect& rect, int axis) {
  const auto* item = PartOf<LayoutItem>(rect);
  const auto* fitter = PartOf<SizeFitter>(rect);
  return rect.FixedSize(axis) || (item && item->Preferred(axis)) || (fitter && fitter->Fits(axis));
}

bool Layouts::HeedsRoom(const UiRect& rect) {
  const auto* fitter = PartOf<SizeFitter>(rect);
  return fitter && fitter->HeedsRoom();
}

bool Layouts::IsArranged(const UiRect& rect) {
  const auto* item = PartOf<LayoutItem>(rect);
  // An ignored item opts its rect out even where the parent has a layout.
  return !(item && item->IsIgnored()) && ArrangingParent(rect);
}

}  // namespace pelluna
