// The field lists of the records' base and of the pairs, kept out of their headers so that a file that includes a
// record does not compile the codec's field writer.

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxBusinessObject.h"
#include "protocol/model/WirePairs.h"

namespace pelluna {

void PlxBusinessObject::Fields(Wire& wire) { wire(oid); }

template <class A, class B>
void WirePair<A, B>::Fields(Wire& wire) {
  wire(a, b);
}

template void WirePair<PlxOID, std::optional<bool>>::Fields(Wire&);
template void WirePair<PlxOID, std::optional<int>>::Fields(Wire&);
template void WirePair<PlxOID, std::optional<int64_t>>::Fields(Wire&);
template void WirePair<int, double>::Fields(Wire&);
template void WirePair<std::optional<int16_t>, std::optional<double>>::Fields(Wire&);

}  // namespace pelluna
