#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class AudioList;

/// Lets a shop's keeper say one line when the shop has finished loading.
class ShopGreeting : public Component {
 public:
  static void Describe(Type<ShopGreeting>& type);
  void OnCreate() override;

 private:
  virtual String PickLine() const = 0;
  void OnLoadingScreenFinished(bool finished);

  Weak<AudioList> audioList;
};

class AdoptionEntryScript final : public ShopGreeting {
  String PickLine() const override;
};

class OddmentShopEntry final : public ShopGreeting {
  String PickLine() const override { return "welcome_to_the_oddment_shop"; }
};

}  // namespace pelluna
