#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data/Bytes.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"
#include "sandbox/store/RecordImage.h"

namespace pelluna::sandbox {

class Database;

/// All that changes and lasts, in SQLite. A domain keeps its state in a record with a name and a field list:
///
///     struct Mailbox : PlxTransportObject {
///       static constexpr const char* kName = "mailbox";
///       List<Ref<PlxPlayerEmailMessage>> messages;
///       void Fields(Wire& wire) override { wire(messages); }
///     };
///
/// It changes the record in place, and the sandbox commits after each call, or rolls back after a refusal. So a
/// reference into a state is good until the call ends; keep ids instead.
class SavedWorld {
 public:
  /// An empty path keeps nothing. Throws IoError, also when another sandbox has the file open.
  explicit SavedWorld(const std::string& path);
  ~SavedWorld();

  /// The state that belongs to a player, or with no owner to the whole world. It starts default-constructed.
  template <class State>
  State& Of(PlxOID owner = {}) {
    return dynamic_cast<State&>(
        Open({State::kName, owner.ToLong()}, []() -> Ref<PlxTransportObject> { return New<State>(); }));
  }

  /// An id that nothing has had, with a server other than 0 as the client expects of stored objects.
  PlxOID NewId(int objectType);
  /// Deletes every state of an owner.
  void Forget(PlxOID owner);

  /// Writes what changed, all of it or nothing.
  void Commit();
  void RollBack();
  /// The names of the states whose records differ from what was last written: none between calls, unless something
  /// changed a record that it kept past the end of a call. Cheap enough for every frame: it compares plain images of
  /// the records, which differ exactly when their encodings do.
  std::vector<std::string> Unsaved();
  /// From now on each call begins by looking for states changed since the previous call ended, and keeps what the
  /// first such look found. A test then only reads a list on every frame, and also catches a change that a later call
  /// of the same frame would have written.
  void WatchBetweenCalls() { watching = true; }
  /// The sandbox calls this as a call, or a change that no client asked for, begins.
  void BeginCall();
  /// What a call found changed since the previous one ended, while watching; empty while nothing was.
  const std::vector<std::string>& ChangedBetweenCalls() const { return changedBetweenCalls; }

 private:
  using Key = std::pair<std::string, int64_t>;
  struct Loaded {
    Ref<PlxTransportObject> state;
    Bytes saved;
    /// The state's image when it was read or last committed, when it encoded to `saved`.
    Bytes image;
  };

  PlxTransportObject& Open(const Key& key, Ref<PlxTransportObject> (*create)());

  std::unique_ptr<Database> database;
  std::map<Key, Loaded> loaded;
  std::set<Key> touched;
  std::set<int64_t> forgotten;
  RecordImage images;
  bool watching = false;
  std::vector<std::string> changedBetweenCalls;
};

}  // namespace pelluna::sandbox
