#pragma once

#include <any>
#include <cstdint>
#include <unordered_map>

namespace pelluna::cms {

/// Objects kept by id.
class ICache {
 public:
  virtual ~ICache() = default;

  /// Null when nothing is stored under the id.
  virtual const std::any* GetObject(int64_t objectId) const = 0;
  virtual void SetObject(int64_t objectId, std::any object) = 0;
};

/// Keeps everything for as long as its handle lives.
class ObjectCache final : public ICache {
 public:
  const std::any* GetObject(int64_t objectId) const override {
    const auto found = objects.find(objectId);
    return found == objects.end() ? nullptr : &found->second;
  }

  void SetObject(int64_t objectId, std::any object) override { objects[objectId] = std::move(object); }

 private:
  std::unordered_map<int64_t, std::any> objects;
};

}  // namespace pelluna::cms
