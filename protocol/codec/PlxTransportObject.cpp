#include "protocol/codec/PlxTransportObject.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

std::string PlxTransportObject::ToString() const { return ReadableTypeName(typeid(*this)); }

}  // namespace pelluna
