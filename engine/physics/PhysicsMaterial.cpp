/*
 * Turns a ".physics.yaml" file into a material asset, through a reader that a static object
 * registers under that extension when the program starts.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/assets/AssetKind.h"
#include "engine/render/assets/ReadEnum.h"

namespace pelluna {
namespace {

Ref<Asset> ReadMaterial(const ContentValue& value, AssetContext&) {
  value.AllowKeys({"friction", "bounciness", "frictionBlend", "bounceBlend"});
  const auto material = New<PhysicsMaterial>();
  // The fresh material's own values are the fallbacks, so a file without friction gets 0.6 and one
  // without bounciness gets 0.
  material->friction = value.Get("friction", material->friction);
  material->bounciness = value.Get("bounciness", material->bounciness);
  ReadEnum(value, "frictionBlend", material->frictionBlend);
  ReadEnum(value, "bounceBlend", material->bounceBlend);
  return material;
}

const AssetKindRegistration kMaterials({.name = "physics material",
                                        .type = typeid(PhysicsMaterial),
                                        .extensions = {".physics.yaml"},
                                        .fromValue = &ReadMaterial});

}  // namespace
}  // namespace pelluna
