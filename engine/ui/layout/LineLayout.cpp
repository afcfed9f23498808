#include "engine/ui/layout/LineLayout.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/Layouts.h"

namespace pelluna {
namespace {

float Sum(const std::vector<float>& numbers) { return std::accumulate(numbers.begin(), numbers.end(), 0.0f); }

const LayoutItem* ItemOf(const UiRect& rect) {
  const LayoutItem* item = rect.GetComponent<LayoutItem>().Get();
  return item && item->IsEnabled() ? item : nullptr;
}

float GrowthOf(const UiRect& rect) { return ItemOf(rect) ? ItemOf(rect)->Grow() : 0; }
float MinSizeOf(const UiRect& rect, int axis) { return ItemOf(rect) ? ItemOf(rect)->MinSize()[axis] : 0; }

}  // namespace

PELLUNA_COMPONENT(LineLayout);
PELLUNA_COMPONENT(RowLayout);
PELLUNA_COMPONENT(ColumnLayout);

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Field("spacing", &LineLayout::spacing).Field("reverse", &LineLayout::reverse);
  type.Field("leastSpacing", &LineLayout::leastSpacing).Field("scalesPictures", &LineLayout::scalesPictures);
}

void LineLayout::SetSpacing(float value) {
  if (Change(spacing, value)) InvalidateLayout();
}

LineLayout::Sizes LineLayout::PreferredWidths(const std::vector<UiRect*>& items) {
  Sizes widths;
  for (const UiRect* item : items) widths.push_back(Layouts::PreferredWidth(*item));
  return widths;
}

LineLayout::Sizes LineLayout::PreferredHeights(const std::vector<UiRect*>& items, const Sizes& widths) const {
  Sizes heights;
  for (size_t i = 0; i < items.size(); ++i) {
    float height = Layouts::PreferredHeight(*items[i], widths[i]);
    if (Scales(*items[i])) {
      const float width = Layouts::PreferredWidth(*items[i]);
      if (width > widths[i] && width > 0) height *= widths[i] / width;
    }
    heights.push_back(height);
  }
  return heights;
}

bool LineLayout::Scales(const UiRect& item) const {
  if (!scalesPictures) return false;
  // A panel is a box for what it holds, which would not shrink with it, not a picture.
  const auto picture = [](const Ref<UiComponent>& part) {
    const UiComponent* shown = part.Get();
    return (dynamic_cast<const Image*>(shown) && !dynamic_cast<const Panel*>(shown)) ||
           dynamic_cast<const RawPicture*>(shown);
  };
  return std::any_of(item.Parts().begin(), item.Parts().end(), picture);
}

float LineLayout::ScaleDown(const std::vector<UiRect*>& items, Sizes& widths, Sizes& heights, float overrun) const {
  Sizes& along = lineAxis == 0 ? widths : heights;
  Sizes& across = lineAxis == 0 ? heights : widths;
  Sizes shares;
  for (size_t i = 0; i < items.size(); ++i) {
    shares.push_back(Scales(*items[i]) ? std::max(along[i] - MinSizeOf(*items[i], lineAxis), 0.0f) : 0);
  }
  const float total = Sum(shares);
  if (total <= 0) return 0;
  const float taken = std::min(overrun, total);
  for (size_t i = 0; i < items.size(); ++i) {
    if (shares[i] <= 0) continue;
    const float length = along[i] - taken * shares[i] / total;
    across[i] *= length / along[i];
    along[i] = length;
  }
  return taken;
}

float LineLayout::GapAfter(const UiRect& item, float size) const {
  return size > 0 || GrowthOf(item) > 0 ? spacing : 0;
}

float LineLayout::Extent(const std::vector<UiRect*>& items, const Sizes& sizes, int axis) const {
  if (sizes.empty()) return 0;
  if (axis != lineAxis) return *std::max_element(sizes.begin(), sizes.end());
  float length = -spacing;
  for (size_t i = 0; i < items.size(); ++i) length += sizes[i] + GapAfter(*items[i], sizes[i]);
  return std::max(length, 0.0f);
}

LineLayout::Sizes LineLayout::FitInto(float room, int axis, const std::vector<UiRect*>& items, Sizes sizes) const {
  if (axis != lineAxis) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (!Layouts::IsRigid(*items[i], axis))
        sizes[i] = std::max(room, MinSizeOf(*items[i], axis));
      else if (Scales(*items[i]))
        sizes[i] = std::min(sizes[i], std::max(room, 0.0f));
    }
    return sizes;
  }

  const float spare = room - Extent(items, sizes, axis);
  Sizes shares;
  for (size_t i = 0; i < items.size(); ++i) {
    const UiRect& item = *items[i];
    // A child shrinks no further than its own rigid children allow, or they would spill over its neighbours.
    const float give = Layouts::IsRigid(item, axis) ? 0 : std::max(sizes[i] - Layouts::LeastLength(item, axis), 0.0f);
    shares.push_back(spare >= 0 ? GrowthOf(item) : give);
  }
  const float total = Sum(shares);
  if (total <= 0) return sizes;
  for (size_t i = 0; i < items.size(); ++i) sizes[i] += std::max(spare, -total) * shares[i] / total;
  return sizes;
}

std::optional<float> LineLayout::ContentWidth() const {
  const std::vector<UiRect*> items = Items();
  return Extent(items, PreferredWidths(items), 0) + Padding().Total().x;
}

std::optional<float> LineLayout::ContentHeight(float width) const {
  const std::vector<UiRect*> items = Items();
  const Sizes widths = FitInto(width - Padding().Total().x, 0, items, PreferredWidths(items));
  return Extent(items, PreferredHeights(items, widths), 1) + Padding().Total().y;
}

std::optional<float> LineLayout::LeastLength(int axis) const { return Least(axis, Give::ToLeast); }

std::optional<float> LineLayout::SmallestLength(int axis) const { return Least(axis, Give::ToSmallest); }

std::optional<float> LineLayout::BarestLength(int axis) const { return Least(axis, Give::ToBarest); }

std::optional<float> LineLayout::Least(int axis, Give give) const {
  const std::vector<UiRect*> items = Items();
  if (items.empty()) return std::nullopt;
  const Sizes preferred = PreferredWidths(items);
  // A picture that scales is as tall as the width that the line leaves it, and where even the barest of everything
  // else spills, it gives way too.
  const Sizes heights =
      scalesPictures && lineAxis == 1 && axis == 1
          ? PreferredHeights(items, FitInto(GetRect().Width() - Padding().Total().x, 0, items, preferred))
          : Sizes();
  float least = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const bool scales = Scales(*items[i]);
    const float length = scales && give == Give::ToBarest ? MinSizeOf(*items[i], axis)
                         : scales && !heights.empty()     ? heights[i]
                         : give == Give::ToLeast          ? Layouts::LeastLength(*items[i], axis)
                         : give == Give::ToSmallest       ? Layouts::SmallestLength(*items[i], axis)
                                                          : Layouts::BarestLength(*items[i], axis);
    least = axis == lineAxis ? least + length : std::max(least, length);
    // The gaps stay where the children that take them do, as narrow as they may close up.
    if (axis == lineAxis && i + 1 < items.size()) {
      const float size = lineAxis == 0 ? preferred[i] : Layouts::PreferredHeight(*items[i], preferred[i]);
      least += GapAfter(*items[i], size) > 0 ? LeastSpacing() : 0;
    }
  }
  return least + Padding().Total()[axis];
}

float LineLayout::GiveWay(const std::vector<UiRect*>& items, Sizes& along, float overrun, int axis,
                          float (*least)(const UiRect&, int)) {
  Sizes shares;
  for (size_t i = 0; i < items.size(); ++i) {
    const bool rigid = Layouts::IsRigid(*items[i], axis);
    shares.push_back(rigid ? 0 : std::max(along[i] - least(*items[i], axis), 0.0f));
  }
  const float total = Sum(shares);
  if (total <= 0) return 0;
  const float taken = std::min(overrun, total);
  for (size_t i = 0; i < items.size(); ++i) along[i] -= taken * shares[i] / total;
  return taken;
}

void LineLayout::Arrange(const std::vector<UiRect*>& items, const Rect& room) const {
  Sizes widths = FitInto(room.width, 0, items, PreferredWidths(items));
  const Sizes wanted = PreferredHeights(items, widths);
  Sizes heights = FitInto(room.height, 1, items, wanted);
  // In a row, a picture that scales and is taller than the row is as much narrower as it is shorter.
  for (size_t i = 0; lineAxis == 0 && i < items.size(); ++i) {
    if (heights[i] < wanted[i] && wanted[i] > 0 && Scales(*items[i])) widths[i] *= heights[i] / wanted[i];
  }
  const Vector2 alignment = PointOf(GetAlignment());
  Sizes& along = lineAxis == 0 ? widths : heights;
  float length = Extent(items, along, lineAxis);

  // Where the children are squeezed as far as they go and still overrun the room, the gaps close up as far as they
  // may before anything spills out.
  float gap = spacing;
  float overrun = length - room.Size()[lineAxis];
  if (overrun > 0 && LeastSpacing() < spacing) {
    int gaps = 0;
    for (size_t i = 0; i + 1 < items.size(); ++i) gaps += GapAfter(*items[i], along[i]) > 0 ? 1 : 0;
    if (gaps > 0) {
      gap = std::max(spacing - overrun / gaps, LeastSpacing());
      length -= (spacing - gap) * gaps;
      overrun = length - room.Size()[lineAxis];
    }
  }

  // Then what scrolls gives way past its least, in proportion to what each can give, since what it no longer shows
  // can still be brought into view.
  if (overrun > 0) {
    const float taken = GiveWay(items, along, overrun, lineAxis, &Layouts::SmallestLength);
    length -= taken;
    overrun -= taken;
  }
  // Then the pictures that scale shrink, as they are, so that the text beside them keeps the line that it still shows.
  if (overrun > 0) {
    const float taken = ScaleDown(items, widths, heights, overrun);
    length -= taken;
    overrun -= taken;
  }
  // Where even that leaves too little room, as at the edge of the screen, what scrolls gives way entirely rather than
  // push what lies beside it, such as a sheet's buttons, out of the screen.
  if (overrun > 0) length -= GiveWay(items, along, overrun, lineAxis, &Layouts::BarestLength);

  // Positions ascend, so a column is walked from its last child.
  const bool backward = (lineAxis == 1) != reverse;
  float next = room.PointAt(alignment)[lineAxis] - length * alignment[lineAxis];
  for (size_t step = 0; step < items.size(); ++step) {
    const size_t i = backward ? items.size() - 1 - step : step;
    const Vector2 size(widths[i], heights[i]);
    Vector2 corner = room.PointAt(alignment) - Vector2::Scale(size, alignment);
    corner[lineAxis] = next;
    items[i]->Place({corner, size});
    next += size[lineAxis] + (GapAfter(*items[i], size[lineAxis]) > 0 ? gap : 0);
  }
}

}  // namespace pelluna
