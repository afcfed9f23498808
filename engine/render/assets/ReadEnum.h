#pragma once

#include "core/text/Enum.h"
#include "engine/assets/ContentValue.h"

namespace pelluna {

/// Sets `value` from the entry `key` of a map, if that is there. Case is ignored.
template <NamedEnum E>
void ReadEnum(const ContentValue& map, std::string_view key, E& value) {
  const ContentValue* entry = map.Find(key);
  if (!entry) return;
  const std::optional<E> parsed = ParseEnum<E>(entry->AsText(), true);
  if (!parsed || !IsDefined(*parsed))
    entry->Fail(fmt::format("\"{}\" is no {}", entry->text, EnumTableOf<E>().TypeName()));
  value = *parsed;
}

}  // namespace pelluna
