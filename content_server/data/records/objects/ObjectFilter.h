#pragma once

#include <string>
#include <string_view>

#include "content_server/data/db/TblDef.h"

/// Turns an editor's filter and sort order into SQL. None of the text itself gets there: columns are looked up in the
/// table, operators come from a fixed list, and constants become parameters. Anything else throws ArgumentError.
namespace pelluna::cms::ObjectFilter {

///   filter    = term {OR term}
///   term      = factor {AND factor}
///   factor    = NOT factor | "(" filter ")" | column [test]
///   test      = ("=" | "<>" | "!=" | "<" | "<=" | ">" | ">=") (constant | column) | IS [NOT] NULL
///             | [NOT] (LIKE | ILIKE) constant | [NOT] IN "(" constant {"," constant} ")"
///   constant  = number | 'text' | TRUE | FALSE
/// A column stands alone only if it is a boolean. An empty filter lets every row through.
Condition ParseCondition(std::string_view filter, const TblDef& table);

///   order = column [ASC | DESC] {"," column [ASC | DESC]}
/// Empty for an empty order.
std::string ParseOrder(std::string_view sortOrder, const TblDef& table);

}  // namespace pelluna::cms::ObjectFilter
