/*
 * Throws the bodies below a model apart, freezes them where they lie, or puts them back. Start
 * must run first, as it records the layer of each body and the place of each piece relative to the
 * model. GoBoom then lets the bodies loose, StopPhysics undoes that without moving them, and
 * Reform calls StopPhysics before it restores the recorded places.
 */
#include "world/homes/objects/ExplodeItemByChildren.h"

#include "core/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"

namespace pelluna {

PELLUNA_COMPONENT(ExplodeItemByChildren);

void ExplodeItemByChildren::Describe(Type<ExplodeItemByChildren>& type) {
  using Self = ExplodeItemByChildren;
  type.Field("explosionForce", &Self::explosionForce).Field("explosionUpForce", &Self::explosionUpForce);
  type.Field("twinkle", &Self::twinkle).Operation("GoBoom", &Self::GoBoom);
  type.Operation("StopPhysics", &Self::StopPhysics).Operation("Reform", &Self::Reform);
}

void ExplodeItemByChildren::Start() {
  // Pieces start out close together, and without this their new boxes would push against each
  // other. It holds for the whole debris layer, not just for this model.
  Physics::IgnoreLayers(Layer::kDebris, Layer::kDebris);
  // A model shown in a store's window stands on the interface's layer, and its pieces must stay there to be seen.
  for (const auto& body : FindAllInChildren<RigidBody>())
    restingLayers.emplace_back(body->Object(), body->Object()->GetLayer());
  // Needs restingLayers to be filled, or every body would be put on the default layer.
  StopPhysics();
  BuildReformDictionary(Object());
}

// Stores the rotation relative to the model: a piece at 120 degrees about an axis on a model at 90
// is kept as 30, and reforms at 210 once the model stands at 180.
void ExplodeItemByChildren::BuildReformDictionary(const Weak<SceneObject>& piece) {
  // Kept in the model's own space, so that a model moved since, as a toy moved about the home, reforms where it
  // stands now.
  childObjectsInitialTransform.push_back(
      {piece, Object()->InverseTransformPoint(piece->Position()), Object()->Rotation().Inverse() * piece->Rotation()});
  for (const auto& child : piece->Children()) BuildReformDictionary(child);
}

void ExplodeItemByChildren::GoBoom() {
  for (const auto& body : FindAllInChildren<RigidBody>()) {
    body->Object()->SetLayer(Layer::kDebris);
    // The model's own body changes layer but is not thrown, since the pieces are measured against
    // it.
    if (body->Object() == Object()) continue;
    body->Object()->AddComponent<BoxCollider>()->FitToRenderer();
    body->SetContinuous(true);
    body->SetKinematic(false);
    body->SetUseGravity(true);
    const auto sideways = [this] { return Random::Shared().Range(-explosionForce, explosionForce); };
    body->AddForce({sideways(), sideways(), -explosionUpForce}, ForceKind::Impulse);
    if (twinkle) twinkle->Play();
  }
}

void ExplodeItemByChildren::StopPhysics() {
  for (const auto& body : FindAllInChildren<RigidBody>()) {
    body->Object()->SetLayer(RestingLayerOf(body->Object()));
    if (body->Object() == Object()) continue;
    // Each GoBoom adds a box anew, so it is taken away here.
    if (const auto collider = body->GetComponent<BoxCollider>()) Destroy(collider);
    body->SetKinematic(true);
    body->SetUseGravity(false);
  }
}

void ExplodeItemByChildren::Reform() {
  StopPhysics();
  // Moving a parent carries its children along, so each child must be placed after its parent.
  // Pieces that no longer exist are skipped.
  for (const auto& [piece, position, rotation] : childObjectsInitialTransform) {
    if (piece && piece != Object())
      piece->SetPositionAndRotation(Object()->TransformPoint(position), Object()->Rotation() * rotation);
  }
}

int ExplodeItemByChildren::RestingLayerOf(const Weak<SceneObject>& piece) const {
  for (const auto& [each, layer] : restingLayers) {
    if (each == piece) return layer;
  }
  // Reached for a body that was not below the model at Start.
  return Layer::kDefault;
}

}  // namespace pelluna
