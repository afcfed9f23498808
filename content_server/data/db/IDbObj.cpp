/*
 * Looks for a member with the column's own name first and asks GetFieldName only after that fails,
 * so a direct match wins over the mapping.
 */
#include "content_server/data/db/IDbObj.h"

#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

const Member* Named(const MemberList& members, std::string_view name) {
  for (const Member& member : members) {
    if (member.name.size() == name.size() && Text::EqualsIgnoreCase(member.name, name)) return &member;
  }
  return nullptr;
}

}  // namespace

const Member* IDbObj::FindMember(std::string_view column) const {
  if (const Member* member = Named(Members(), column)) return member;
  return Named(Members(), GetFieldName(column));
}

}  // namespace pelluna::cms
