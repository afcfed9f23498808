#pragma once

#include <typeindex>

#include "client/session/ServiceManager.h"
#include "core/collections/OrderedMap.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// The services of one part of a scene, one of each class. They are cleaned up with the object.
class ServiceContainer final : public Component {
 public:
  /// The service of that class, made on the first call.
  template <class T>
  Ref<T> AddService() {
    if (!components.Contains(typeid(T))) components.Set(typeid(T), New<T>());
    return GetService<T>();
  }
  /// None when it has not been added.
  template <class T>
  Ref<T> GetService() const {
    return components.Get(typeid(T)).template As<T>();
  }

  void OnDestroy() override;

 private:
  OrderedMap<std::type_index, Ref<ServiceManager>> components;
};

}  // namespace pelluna
