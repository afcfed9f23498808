#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Argument.h"
#include "engine/scene/Routine.h"
#include "engine/scene/ValueType.h"

namespace pelluna {

/// The component hooks that cost time, so are called only on classes that override them.
enum class Hook { PhysicsStep, Update, AnimationStep, LateUpdate, EndOfFrame, TransformChanged };
inline constexpr int kFrameHookCount = 5;

constexpr unsigned HookBit(Hook hook) { return 1u << static_cast<int>(hook); }

/// A pointer to any method or function, to be read back as the type that it was stored as.
class ErasedMethod {
 public:
  ErasedMethod() = default;

  template <class Method>
  explicit ErasedMethod(Method method) {
    static_assert(sizeof method <= sizeof bytes);
    std::memcpy(bytes, &method, sizeof method);
  }

  template <class Method>
  Method As() const {
    Method method;
    std::memcpy(&method, bytes, sizeof method);
    return method;
  }

 private:
  unsigned char bytes[2 * sizeof(void*)] = {};
};

/// A data member, or a getter and setter, that content can set and clones receive.
/// Its `owner` is a `Component*` for a component (not a pointer to the derived class), else the record's address.
struct FieldInfo {
  std::string_view name;
  const ValueType* type = nullptr;
  /// Content that leaves it unset is an error.
  bool required = false;

  /// Hands the value to `edit`, and through the setter, if there is one, afterwards.
  void Edit(void* owner, const std::function<void(void* value)>& edit) const;
  void Read(const void* owner, const std::function<void(const void* value)>& read) const;
  void Copy(const void* fromOwner, void* toOwner, const CloneMap& clones) const;

  ptrdiff_t offset = 0;
  ErasedMethod getter;
  ErasedMethod setter;
  void (*get)(const FieldInfo& field, const void* owner, void* value) = nullptr;
  void (*set)(const FieldInfo& field, void* owner, const void* value) = nullptr;
};

/// A method that messages, event bindings, clip events and delayed calls can reach by name.
struct OperationInfo {
  std::string_view name;
  size_t parameterCount = 0;
  ErasedMethod method;
  /// Both take `parameterCount` arguments. A method that is a routine gives it back, not yet started.
  Match (*match)(const Argument* arguments) = nullptr;
  Routine (*call)(const OperationInfo& operation, Component& receiver, const Argument* arguments) = nullptr;
};

/// What is known at run time about a component class or a record. See Type for how it is filled.
class TypeInfo {
 public:
  struct Definition {
    const std::type_info* cppType = nullptr;
    bool isComponent = false;
    unsigned hooks = 0;
    void (*describe)(TypeInfo&) = nullptr;
    Ref<Component> (*create)() = nullptr;
  };

  explicit TypeInfo(const Definition& definition);
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  /// The component class with this qualified name ("Fruzzle::Board" or "Fruzzle.Board"), or with this short name if
  /// only one has it. Null if there is none.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& cppType);
  /// Makes `type` known by a second qualified name as well ("Fruzzle::YouWon"), for a class that content names but
  /// that would add nothing to the class it stands for. Only the qualified name finds it, and a class of that name
  /// comes first. Gives back true, for the registration macro.
  static bool AddAlias(std::string_view name, const TypeInfo& type);
  /// Every component class.
  static const std::vector<const TypeInfo*>& All();

  /// The qualified name, without the project's own namespace.
  const std::string& Name() const;
  /// The name without namespaces.
  std::string_view ShortName() const;
  /// By its qualified or its short name, or by the qualified name of one of its aliases.
  bool IsNamed(std::string_view wanted) const;
  const std::type_info& CppType() const { return *definition.cppType; }
  /// The nearest registered base class of a component class.
  const TypeInfo* Base() const;
  bool IsA(const TypeInfo& other) const;
  unsigned Hooks() const { return definition.hooks; }

  /// False for an abstract class or one without a default constructor.
  bool CanCreate() const { return definition.create != nullptr; }
  Ref<Component> Create() const;

  /// In the order of declaration, those of base classes first.
  const std::vector<FieldInfo>& Fields() const;
  /// How many of the fields come from base classes.
  size_t InheritedFieldCount() const;
  const FieldInfo* FindField(std::string_view name) const;

  const std::vector<OperationInfo>& Operations() const;
  bool HasOperation(std::string_view name) const;
  /// The overload that suits the arguments best. One with fewer parameters takes the leading arguments. Failing
  /// those, one with more parameters takes none for each object that the arguments leave out; call it with
  /// WithMissing.
  const OperationInfo* FindOperation(std::string_view name, Arguments arguments) const;
  /// The arguments, and Argument::Missing up to the operation's count.
  static std::vector<Argument> WithMissing(const OperationInfo& operation, Arguments arguments);

  /// For Type. Names must outlive the program's use of the class, as string literals do.
  void AddField(const FieldInfo& field);
  void RequireLastField() { fields.back().required = true; }
  /// Throws if the class has no such field.
  void RequireField(std::string_view name);
  void AddOperation(const OperationInfo& operation);

 private:
  /// Classes are described on first use, when all their bases have been registered.
  void EnsureDescribed() const;

  Definition definition;
  mutable std::string name;
  bool described = false;
  const TypeInfo* base = nullptr;
  size_t inheritedFieldCount = 0;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
};

}  // namespace pelluna
