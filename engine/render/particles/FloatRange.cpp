/*
 * Reads a FloatRange from content text.
 */
#include "engine/render/particles/FloatRange.h"

#include "core/text/Parse.h"

namespace pelluna {

void ValueTraits<FloatRange>::Describe(ValueType& type) {
  type.kind = ValueKind::Custom;
  type.setText = [](void* value, std::string_view text) {
    const size_t dots = text.find("..");
    const std::optional<float> min = Parse::TryFloat(text.substr(0, dots));
    // Without dots both ends are the same: "2" gives 2 to 2. If either end fails to parse, the old
    // value stays.
    const std::optional<float> max = dots == text.npos ? min : Parse::TryFloat(text.substr(dots + 2));
    if (min && max) *static_cast<FloatRange*>(value) = {*min, *max};
    return min && max;
  };
}

}  // namespace pelluna
