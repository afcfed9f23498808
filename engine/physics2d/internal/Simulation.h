#pragma once

#include <map>
#include <unordered_map>

#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/internal/Parts.h"
#include "engine/scene/CollisionFilter.h"

namespace pelluna::physics2d {

/// Keeps Box2D's world in step with the scene. Changes are only noted when they happen, and worked in before the
/// next step or query. Box2D reports the solid contacts that involve a dynamic body; the simulation finds the rest
/// itself: triggers, colliders moved by their transforms, and what such a move has swept through.
class Simulation : private b2ContactFilter, private b2ContactListener {
 public:
  static Simulation& Get();
  /// Get, with every noted change worked in.
  static Simulation& Current();
  static Piece* PieceOf(const Collider2D& collider) { return collider.piece.get(); }
  static Mover* MoverOf(const RigidBody2D& body) { return body.mover.get(); }

  Simulation();
  ~Simulation() override;

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void NoteMove(Piece& piece);
  void Note(Piece& piece, Staleness staleness);

  void Add(RigidBody2D& body);
  void Remove(RigidBody2D& body);
  void NoteMove(Mover& mover);
  /// Takes the body out of Box2D's world, to be put together anew.
  void Dismantle(Mover& mover);
  /// Box2D's body follows a setting of the component at once.
  void Apply(Mover& mover);
  /// Has the colliders on and below the object find their body again.
  void NoteColliders(const SceneObject& object);
  /// Has every pair judged by the rules again.
  void NoteNewRules(Piece* onlyPiece = nullptr);
  void WakeAll();

  void Step(float seconds);

  b2World world{{Physics2D::kDefaultGravity.x, Physics2D::kDefaultGravity.y}};
  CollisionFilter rules;
  std::unordered_map<uint64_t, Piece*> pieces;

 private:
  /// Ids of pieces, the lower first.
  using Pair = std::pair<uint64_t, uint64_t>;
  /// As the first of the pair sees it.
  struct Touch {
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> points;
    bool awake = false;
  };
  enum class Meeting { None, Trigger, Solid };
  /// Of the first and the second of a pair.
  struct Poses {
    b2Transform a;
    b2Transform b;
  };
  using TriggerHook = void (ContactHandler2D::*)(const Weak<Collider2D>&);
  using ContactHook = void (ContactHandler2D::*)(const Contact2D&);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  /// Lets a one-way collider hold only what comes down onto it from above.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  void Synchronize();
  void Refresh(Piece& piece);
  void Refresh(Mover& mover);
  void Rebuild(Piece& piece);
  void Withdraw(Piece& piece);
  void MakeFixtures(Piece& piece);
  void Assemble(Mover& mover);
  void ApplyMass(Mover& mover);
  void WakeAround(const b2AABB& bounds);
  void Stir(Piece& piece);
  void WritePoses(float seconds);

  Meeting Meets(const Piece& a, const Piece& b) const;
  bool Overlap(const Piece& a, const Piece& b) const;
  /// Where both were when a move by either side since the last step made them touch.
  std::optional<Poses> Sweep(const Piece& a, const Piece& b) const;
  void FindOverlaps(std::vector<Pair>& triggers, std::vector<Pair>& solids);
  std::map<Pair, Touch> FindContacts(const std::vector<Pair>& solids);
  void AddTouch(const Piece& a, const Piece& b, const Poses& poses, std::map<Pair, Touch>& found);
  bool IsHeard(Piece& piece);
  void Report();
  void Tell(Pair pair, TriggerHook hook);
  void Tell(Pair pair, const Touch& touch, ContactHook hook);

  std::vector<Mover*> movers;
  std::vector<Piece*> stalePieces;
  std::vector<Mover*> staleMovers;
  std::vector<uint64_t> stirred;
  int triggerCount = 0;
  /// The body whose object is being moved to where Box2D has put it.
  Mover* writing = nullptr;
  uint64_t nextId = 1;
  int64_t step = 0;
  float stepSeconds = 0;

  /// Sorted.
  std::vector<Pair> overlaps;
  std::vector<Pair> nearSolids;
  std::map<Pair, Touch> contacts;
  /// Where a pair of solids was when a sweep found them touching in this step.
  std::map<Pair, Poses> sweptPoses;
};

}  // namespace pelluna::physics2d
