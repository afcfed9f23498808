/*
 * Holds the registry of component classes and the lists of fields and operations by which content,
 * clones and messages reach them. Construction only records a component class in the registry;
 * names are indexed by the first lookup that needs them. The first question about bases, fields or
 * operations runs the class's description once, on top of a copy of what its nearest registered
 * base describes. Field access then takes one of two paths: straight to the member by offset, or
 * through getter and setter with a temporary value in between.
 */
#include "engine/scene/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"
#include "engine/scene/Component.h"

namespace pelluna {
namespace {

struct Registry {
  std::vector<const TypeInfo*> all;
  std::unordered_map<std::type_index, const TypeInfo*> byCppType;
  /// Filled on demand, up to `namedCount`. A short name that several classes share maps to null.
  std::unordered_map<std::string_view, const TypeInfo*> byName;
  // The view keys of both name maps point into the strings that the TypeInfo objects hold, so a
  // class must stay alive and keep its name once it has been indexed. Aliases have no such string
  // behind them, so their map owns its keys.
  std::unordered_map<std::string_view, const TypeInfo*> byShortName;
  /// Second names, qualified, with scope marks.
  std::unordered_map<std::string, const TypeInfo*> byAlias;
  size_t namedCount = 0;
};

Registry& TheRegistry() {
  // Built on first use, because classes register from static initialisers, whose order across
  // source files is not fixed. It is never destroyed, so lookups still work while other statics
  // are torn down.
  static Registry& registry = *new Registry;
  return registry;
}

std::string WithScopeMarks(std::string_view name) {
  std::string result;
  for (const char c : name) result += c == '.' ? std::string_view("::") : std::string_view(&c, 1);
  return result;
}

/// The language cannot list the bases of a class, but the platform's type records do.
std::vector<const std::type_info*> DirectBases(const std::type_info& type) {
  // The C++ ABI has one record for a class with a single public, non-virtual base and another for
  // other kinds of inheritance. A class without bases matches neither and gives an empty list,
  // which ends the recursion in NearestRegisteredBase.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) return {single->__base_type};
  std::vector<const std::type_info*> bases;
  if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    const abi::__base_class_type_info* base = multiple->__base_info;
    for (unsigned left = multiple->__base_count; left > 0; --left, ++base) bases.push_back(base->__base_type);
  }
  return bases;
}

const TypeInfo* NearestRegisteredBase(const std::type_info& type) {
  // Depth first, in order of declaration: an unregistered base is searched to its root before the
  // next base is tried. With `class D : A, B`, where only A's parent and B are registered, A's
  // parent is found.
  for (const std::type_info* base : DirectBases(type)) {
    if (const TypeInfo* found = TypeInfo::Find(*base)) return found;
    if (const TypeInfo* found = NearestRegisteredBase(*base)) return found;
  }
  return nullptr;
}

/// A default value of a type that is known only at run time.
class Temporary {
 public:
  explicit Temporary(const ValueType& type) : type(type) {
    // Values of up to 64 bytes stay on the stack; one of 65 goes to the heap. The memory is raw
    // until `construct` has run.
    if (type.size > sizeof small) large = std::make_unique<std::byte[]>(type.size);
    type.construct(Get());
  }
  ~Temporary() { type.destroy(Get()); }

  void* Get() { return large ? large.get() : small; }

 private:
  const ValueType& type;
  alignas(std::max_align_t) std::byte small[64];
  std::unique_ptr<std::byte[]> large;
};

}  // namespace

void FieldInfo::Edit(void* owner, const std::function<void(void* value)>& edit) const {
  // A property always has both getter and setter, so a null `set` means a plain member, edited in
  // place. For a property, an exception from `edit` skips the setter and leaves the owner as it
  // was.
  if (!set) return edit(static_cast<std::byte*>(owner) + offset);
  Temporary value(*type);
  get(*this, owner, value.Get());
  edit(value.Get());
  set(*this, owner, value.Get());
}

void FieldInfo::Read(const void* owner, const std::function<void(const void* value)>& read) const {
  if (!get) return read(static_cast<const std::byte*>(owner) + offset);
  Temporary value(*type);
  get(*this, owner, value.Get());
  read(value.Get());
}

void FieldInfo::Copy(const void* fromOwner, void* toOwner, const CloneMap& clones) const {
  if (!set) {
    type->copy(static_cast<const std::byte*>(fromOwner) + offset, static_cast<std::byte*>(toOwner) + offset, clones);
    return;
  }
  // Two values are needed: `type->copy` swaps references to cloned objects for their clones on the
  // way from one to the other. Handing the getter's value straight to the setter would leave the
  // clone pointing at the original's objects.
  Temporary original(*type);
  Temporary copy(*type);
  get(*this, fromOwner, original.Get());
  type->copy(original.Get(), copy.Get(), clones);
  set(*this, toOwner, copy.Get());
}

void detail::CopyRecord(const TypeInfo& type, const void* from, void* to, const CloneMap& clones) {
  for (const FieldInfo& field : type.Fields()) field.Copy(from, to, clones);
}

TypeInfo::TypeInfo(const Definition& definition) : definition(definition) {
  // Records stop here, so neither Find nor All ever gives one.
  if (!definition.isComponent) return;
  TheRegistry().all.push_back(this);
  TheRegistry().byCppType[*definition.cppType] = this;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  // Continues where the last lookup stopped, so classes registered since then are picked up as
  // well.
  for (; registry.namedCount < registry.all.size(); ++registry.namedCount) {
    const TypeInfo* type = registry.all[registry.namedCount];
    registry.byName[type->Name()] = type;
    const auto [entry, isFirst] = registry.byShortName.emplace(type->ShortName(), type);
    // With A::Door and B::Door, the second finds the entry taken and sets it to null, and a third
    // leaves it null. "Door" then finds nothing by short name, while both qualified names still
    // work.
    if (!isFirst) entry->second = nullptr;
  }
  const std::string qualified = WithScopeMarks(name);
  if (const auto found = registry.byName.find(qualified); found != registry.byName.end()) return found->second;
  if (const auto found = registry.byAlias.find(qualified); found != registry.byAlias.end()) return found->second;
  const auto found = registry.byShortName.find(name);
  return found != registry.byShortName.end() ? found->second : nullptr;
}

bool TypeInfo::AddAlias(std::string_view name, const TypeInfo& type) {
  TheRegistry().byAlias[WithScopeMarks(name)] = &type;
  return true;
}

const TypeInfo* TypeInfo::Find(const std::type_info& cppType) {
  const auto found = TheRegistry().byCppType.find(cppType);
  return found != TheRegistry().byCppType.end() ? found->second : nullptr;
}

const std::vector<const TypeInfo*>& TypeInfo::All() { return TheRegistry().all; }

const std::string& TypeInfo::Name() const {
  if (name.empty()) name = ReadableTypeName(CppType());
  return name;
}

std::string_view TypeInfo::ShortName() const {
  const std::string_view qualified = Name();
  // For "Fruzzle::Board" the last colon is at 8, so the name starts at 9. Without a colon, `rfind`
  // gives npos, and adding 1 wraps to 0, which keeps the whole name.
  return qualified.substr(qualified.rfind(':') + 1);
}

bool TypeInfo::IsNamed(std::string_view wanted) const {
  if (ShortName() == wanted) return true;
  const std::string qualified = WithScopeMarks(wanted);
  if (Name() == qualified) return true;
  const auto alias = TheRegistry().byAlias.find(qualified);
  return alias != TheRegistry().byAlias.end() && alias->second == this;
}

const TypeInfo* TypeInfo::Base() const {
  EnsureDescribed();
  return base;
}

// `base` may be read directly only because the call to Base() has just described the class.
bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (Base() && base->IsA(other)); }

Ref<Component> TypeInfo::Create() const {
  if (!CanCreate()) throw InvalidOperationError("{} is abstract or has no default constructor", Name());
  return definition.create();
}

const std::vector<FieldInfo>& TypeInfo::Fields() const {
  EnsureDescribed();
  return fields;
}

size_t TypeInfo::InheritedFieldCount() const {
  EnsureDescribed();
  return inheritedFieldCount;
}

const FieldInfo* TypeInfo::FindField(std::string_view wanted) const {
  EnsureDescribed();
  // Searched from the back, so a field of the class hides an inherited one of the same name.
  const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](auto& field) { return field.name == wanted; });
  return found != fields.rend() ? &*found : nullptr;
}

const std::vector<OperationInfo>& TypeInfo::Operations() const {
  EnsureDescribed();
  return operations;
}

bool TypeInfo::HasOperation(std::string_view wanted) const {
  EnsureDescribed();
  return std::any_of(operations.begin(), operations.end(), [&](auto& operation) { return operation.name == wanted; });
}

const OperationInfo* TypeInfo::FindOperation(std::string_view wanted, Arguments arguments) const {
  EnsureDescribed();
  const OperationInfo* best = nullptr;
  std::pair<size_t, Match> bestRank;
  for (const OperationInfo& operation : operations) {
    if (operation.name != wanted || operation.parameterCount > arguments.size()) continue;
    // The pair compares the count first: with two arguments, a match that takes both beats an
    // exact one that takes a single argument.
    const std::pair rank(operation.parameterCount, operation.match(arguments.data()));
    // On a tie the later one wins, so a class hides the operation of its base.
    if (rank.second == Match::None || rank < bestRank) continue;
    best = &operation;
    bestRank = rank;
  }
  if (best) return best;
  // A message without an argument still reaches a handler of one, as some content expects.
  for (const OperationInfo& operation : operations) {
    if (operation.name != wanted || operation.parameterCount <= arguments.size()) continue;
    const std::vector<Argument> padded = WithMissing(operation, arguments);
    // Reached only when nothing matched above, so `bestRank` is still at its start. Subtracting
    // from SIZE_MAX turns the order round: one extra parameter ranks above two, and so the fewest
    // arguments are made up.
    const std::pair rank(SIZE_MAX - operation.parameterCount, operation.match(padded.data()));
    if (rank.second == Match::None || rank < bestRank) continue;
    best = &operation;
    bestRank = rank;
  }
  return best;
}

std::vector<Argument> TypeInfo::WithMissing(const OperationInfo& operation, Arguments arguments) {
  std::vector<Argument> padded(arguments.begin(), arguments.end());
  while (padded.size() < operation.parameterCount) padded.push_back(Argument::Missing());
  return padded;
}

void TypeInfo::AddField(const FieldInfo& field) { fields.push_back(field); }

void TypeInfo::RequireField(std::string_view name) {
  const auto found =
      std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& field) { return field.name == name; });
  if (found == fields.end()) throw std::logic_error(fmt::format("{} has no field \"{}\" to require", Name(), name));
  // Marks this class's own copy, so requiring an inherited field does not change the base class.
  found->required = true;
}

void TypeInfo::AddOperation(const OperationInfo& operation) { operations.push_back(operation); }

void TypeInfo::EnsureDescribed() const {
  if (described) return;
  auto& self = const_cast<TypeInfo&>(*this);
  // Set before the work starts, so that a query made by the description itself returns at once
  // instead of describing the class again.
  self.described = true;
  if (definition.isComponent) self.base = NearestRegisteredBase(CppType());
  if (base) {
    // Fields() also makes the base describe itself, so it must come before the direct read of
    // `operations`.
    self.fields = base->Fields();
    self.operations = base->operations;
    // Taken before the class adds its own: with three inherited fields, its own start at index 3.
    self.inheritedFieldCount = fields.size();
  }
  if (definition.describe) definition.describe(self);
}

}  // namespace pelluna
