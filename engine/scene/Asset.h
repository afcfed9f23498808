#pragma once

#include <utility>

#include "core/object/Ref.h"
#include "core/text/String.h"

namespace pelluna {

/// Base of everything that content can refer to by path: templates, pictures, materials, clips, sounds.
/// Assets are shared: a field holds a `Ref`, and a clone of the component holds the same asset.
class Asset : public Counted {
 public:
  const String& Name() const { return name; }
  void SetName(String value) { name = std::move(value); }

 private:
  String name;
};

}  // namespace pelluna
