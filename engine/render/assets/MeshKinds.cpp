/*
 * Registers meshes as assets and adds the object properties that put them on screen: "model",
 * "skin", "material" and "shadow". The first two share ShowModel, which picks the renderer by what
 * the mesh contains. "material" only looks for a renderer, so it has to follow the property that
 * adds one.
 */
#include "engine/assets/AssetKind.h"
#include "engine/assets/ObjectProperty.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/assets/Gltf.h"
#include "engine/render/modelling/ModelReader.h"

namespace pelluna {
namespace {

// Three ways lead to a mesh: YAML goes to ReadModel, the bytes of a .glb or .gltf to ReadGltf, and
// a bare name to UnitShape.
const AssetKindRegistration kModels({.name = "model",
                                     .type = typeid(Mesh),
                                     .extensions = {".model.yaml", ".glb", ".gltf"},
                                     .fromValue = [](const ContentValue& value, AssetContext& context) -> Ref<Asset> {
                                       return modelling::ReadModel(value, context);
                                     },
                                     .fromBytes = [](const Bytes& file, std::string_view, AssetContext&) -> Ref<Asset> {
                                       return ReadGltf(file);
                                     },
                                     .fromShorthand = [](const ContentValue& name, AssetContext&) -> Ref<Asset> {
                                       return modelling::UnitShape(name);
                                     }});

/// Shows the mesh on the object. Its bones, if it has any, become objects under `skeletonRoot`.
void ShowModel(SceneObject& object, const Ref<Mesh>& mesh, const Weak<SceneObject>& skeletonRoot) {
  // Blend shapes need the skinned renderer even without bones. A null mesh counts as rigid, which
  // keeps the test from dereferencing it.
  const bool bends = mesh && (!mesh->Data().bones.empty() || !mesh->Data().blendShapes.empty());
  if (!bends) {
    object.GetOrAddComponent<MeshRenderer>()->SetMesh(mesh);
    return;
  }
  const Weak<SkinnedMeshRenderer> renderer = object.GetOrAddComponent<SkinnedMeshRenderer>();
  // The mesh goes in before the skeleton is built, since BuildSkeleton is given only the root and
  // not the bones.
  renderer->SetMesh(mesh);
  renderer->BuildSkeleton(skeletonRoot);
}

// The object is its own skeleton root, so the bones appear beneath it.
const ObjectProperty kModel("model", [](SceneObject& object, const ContentValue& value, AssetContext& context) {
  ShowModel(object, context.Load<Mesh>(value), &object);
});

// Passes the parent as skeleton root, so that clothing, for example, moves with the body it is
// attached to.
const ObjectProperty kSkin("skin", [](SceneObject& object, const ContentValue& value, AssetContext& context) {
  if (!object.Parent()) value.Fail("a skin shares the skeleton of its parent, and this object has none");
  object.GetOrAddComponent<SkinnedMeshRenderer>();
  ShowModel(object, context.Load<Mesh>(value), object.Parent());
});

const ObjectProperty kMaterial("material", [](SceneObject& object, const ContentValue& value, AssetContext& context) {
  const Weak<Renderer> renderer = object.GetComponent<Renderer>();
  // Relies on Fail to throw, because the renderer is used on the next line.
  if (!renderer) value.Fail("a material needs a renderer, or a model written before it");
  renderer->SetSharedMaterial(context.Load<Material>(value));
});

const ObjectProperty kShadow("shadow", [](SceneObject& object, const ContentValue& value, AssetContext&) {
  const Weak<ContactShadow> shadow = object.GetOrAddComponent<ContactShadow>();
  // Numbers set only the size and leave roundness and visibility as they were.
  if (value.IsNumber() || value.IsList()) {
    shadow->size = value.AsVector2();
    return;
  }
  // The choice is the word's position in the list: "round" is 0 and gives roundness 1, "box" is 1
  // and gives 0.4. "none" is 2 and switches the component off without removing it, so a later word
  // can switch it on again.
  const int choice = value.AsChoice({"round", "box", "none"});
  shadow->roundness = choice == 0 ? 1 : 0.4f;
  shadow->SetEnabled(choice != 2);
});

}  // namespace
}  // namespace pelluna
