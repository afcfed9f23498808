#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Template;

/// A diagnostic: loads two bundles by their addresses, and makes many copies of their objects on request.
class WWWFileLoad : public Component {
 public:
  static void Describe(Type<WWWFileLoad>& type);

  void GetSecoundObj();
  void Start() override;

 private:
  Routine Load(String address, Ref<Template> WWWFileLoad::* slot);

  String fileUrl;
  String fileUrl2;
  Ref<Template> obj;
  Ref<Template> obj2;
};

}  // namespace pelluna
