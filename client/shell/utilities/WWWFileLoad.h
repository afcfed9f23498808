#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Template;

/// A diagnostic: loads two bundles, and makes many copies of their objects on request. Since their objects run as soon
/// as they are made, only bundles of the game's own delivered content are taken: each field names one by its delivery
/// id, which is fetched from the delivery address that the session gives. Anything else is refused.
class WWWFileLoad : public Component {
 public:
  static void Describe(Type<WWWFileLoad>& type);

  /// A file name of the delivered content, such as "RedChair-5f1c0e2ab37d9e41.bundle".
  static bool IsDeliveryId(const String& name);

  /// Whether both bundles have come.
  bool IsLoaded() const { return obj && obj2; }
  void GetSecoundObj();
  void Start() override;

 private:
  Routine Load(String deliveryId, Ref<Template> WWWFileLoad::* slot);

  String fileUrl;
  String fileUrl2;
  Ref<Template> obj;
  Ref<Template> obj2;
};

}  // namespace pelluna
