#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content_server/data/db/DbValue.h"

namespace pelluna::cms {

class IDbObj;

/// A ReadOnly member is filled from results, but not written unless its column is forced.
enum class MemberMark { None, ReadOnly };

/// A field of a row object, as the mapping library reads and writes it.
struct Member {
  std::string_view name;
  MemberMark mark;
  DbValue (*get)(const IDbObj&);
  void (*set)(IDbObj&, const DbValue&);
};

using MemberList = std::vector<Member>;

/// An object that stands for one row of a table.
class IDbObj {
 public:
  virtual ~IDbObj() = default;

  /// The key of its table definition: schema, ".", table.
  virtual std::string Table() const = 0;
  /// May be empty.
  virtual std::string_view KeyColumn() const = 0;
  /// Whether the database generates the key.
  virtual bool IsIdentity() const = 0;
  /// The member that holds a column which no member is named after; empty when there is none.
  virtual std::string_view GetFieldName(std::string_view column) const = 0;
  /// Takes a new key before an insert, where the database generates none. False when that is not possible.
  virtual bool SetKeyValue(int attemptNumber) = 0;
  /// The same list for every object of a class. Names are compared with columns in any letter case.
  virtual const MemberList& Members() const = 0;

  /// The member that holds a column, whatever its mark, or null.
  const Member* FindMember(std::string_view column) const;
};

namespace detail {
template <typename Owner, typename Value>
Owner OwnerOf(Value Owner::*);
}

/// An entry of a member list: `Column<&Role::name>("name")`.
template <auto Field>
Member Column(std::string_view name, MemberMark mark = MemberMark::None) {
  using Owner = decltype(detail::OwnerOf(Field));
  return {name, mark, [](const IDbObj& row) { return DbValue(static_cast<const Owner&>(row).*Field); },
          [](IDbObj& row, const DbValue& value) {
            auto& field = static_cast<Owner&>(row).*Field;
            field = Convert::ChangeType<std::remove_reference_t<decltype(field)>>(value);
          }};
}

template <auto Field>
Member ReadOnly(std::string_view name) {
  return Column<Field>(name, MemberMark::ReadOnly);
}

}  // namespace pelluna::cms
