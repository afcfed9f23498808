#pragma once

#include "core/object/Ref.h"

namespace pelluna {

/// A floor or wall whose mesh a covering can replace: first for a preview, then for good.
class IMeshReplacement {
 public:
  virtual ~IMeshReplacement() = default;

  /// Takes the meshes out of `original`, which is a part of a copy of the covering.
  virtual void TemporaryReplace(const Weak<IMeshReplacement>& original) = 0;
  virtual void RestoreOriginals() = 0;
  virtual void FinalizeReplacement(bool active) = 0;
  /// Only parts of the same ordinal replace each other.
  virtual int GetOrdinal() const = 0;
};

}  // namespace pelluna
