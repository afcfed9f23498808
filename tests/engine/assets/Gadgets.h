/*
 * Supplies component classes and a small asset kind whose fields cover the sorts of value that
 * content can hold. Each Describe lists fields under the names used in YAML, and the macros at the
 * end register the components. Tests write templates that fill these fields and then read the
 * members back directly.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/math/Color.h"
#include "engine/assets/AssetKind.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Template.h"

/// Classes with a field of every sort, for content to fill.
namespace pelluna::gadgets {

PELLUNA_ENUM(Mood, Calm, Happy);

struct Paint : Asset {
  Color color;
  Ref<Paint> under;
};

inline const AssetKindRegistration kPaints({
    .name = "paint",
    .type = typeid(Paint),
    .extensions = {".paint.yaml"},
    .fromValue = [](const ContentValue& value, AssetContext& context) -> Ref<Asset> {
      // Refuses misspelt keys, which would otherwise be dropped without a word.
      value.AllowKeys({"color", "under"});
      auto paint = New<Paint>();
      paint->color = value["color"].AsColor();
      // Loading through the context lets one paint refer to another, and lets a paint that
      // contains itself be reported.
      if (const ContentValue* under = value.Find("under")) paint->under = context.Load<Paint>(*under);
      return paint;
    },
});

struct Prize {
  String name;
  int count = 1;

  // The order of the fields matters: [Ball, 3] fills name and then count, and a plain Kite fills
  // name and leaves count at 1.
  static void Describe(Type<Prize>& type) { type.Field("name", &Prize::name).Field("count", &Prize::count); }
};

struct Sign : Component {
  String text;
  Color color;
  BoundEvent<int> onTap;

  static void Describe(Type<Sign>& type) {
    type.Field("text", &Sign::text).Field("color", &Sign::color).Field("onTap", &Sign::onTap);
  }
};

struct Machine : Component {
  // One byte wide, so that content giving 300 is out of range.
  uint8_t size = 1;
  Mood mood = Mood::Calm;
  std::optional<float> limit;
  Curve curve;
  std::vector<Prize> prizes;
  Weak<Sign> sign;
  std::vector<Weak<SceneObject>> parts;
  Ref<Paint> paint;
  Ref<Template> spawn;
  std::vector<int> picks;

  // Keeps the numbers in order of arrival, so a test can tell which bindings were called and with
  // what.
  void Pick(int number) { picks.push_back(number); }

  static void Describe(Type<Machine>& type) {
    type.Field("size", &Machine::size).Field("mood", &Machine::mood).Field("limit", &Machine::limit);
    type.Field("curve", &Machine::curve).Field("prizes", &Machine::prizes);
    type.Field("sign", &Machine::sign).Field("parts", &Machine::parts);
    type.Field("paint", &Machine::paint).Field("spawn", &Machine::spawn);
    type.Operation("Pick", &Machine::Pick);
  }
};

/// A class whose name begins in lower case.
struct blinker : Component {
  float speed = 0;

  static void Describe(Type<blinker>& type) { type.Field("speed", &blinker::speed); }
};

PELLUNA_COMPONENT(Sign);
PELLUNA_COMPONENT(Machine);
PELLUNA_COMPONENT(blinker);

}  // namespace pelluna::gadgets
