#include "protocol/transport/rup/RupCongestion.h"

#include <cstdlib>

namespace pelluna {
namespace {

constexpr int kMinThreshold = 2;

}  // namespace

void RupCongestion::ComputeRto(int64_t roundTrip) {
  const int64_t error = roundTrip - sndSrtTime;
  sndSrtTime = std::max<int64_t>(1, sndSrtTime + error / 8);
  sndSrtVary = std::max<int64_t>(1, sndSrtVary + (std::abs(error) - sndSrtVary) / 4);
  sndRto = std::clamp(sndSrtTime + 6 * sndSrtVary, RtoMin, RtoMax);
}

void RupCongestion::OnNewAcknowledge(int packets) {
  if (sndAckCount >= kDuplicatesForRetransmit) {  // the end of fast recovery
    sndCWindow = sndSsThreshold;
    sndCWinInc = 0;
    --packets;
  }
  sndAckCount = 0;

  if (sndCWindow < sndSsThreshold) {
    const int grown = sndCWindow + packets;
    sndCWindow = std::min(grown, sndSsThreshold);
    sndCWinInc = 0;
    packets = grown - sndCWindow;
  }
  if (sndCWindow >= kMaxWindow || sndCWindow < sndSsThreshold) return;

  const int window = sndCWindow;
  sndCWinInc += packets;
  sndCWindow += sndCWinInc / window;
  sndCWinInc %= window;
}

bool RupCongestion::OnDuplicateAcknowledge(bool withMask) {
  ++sndAckCount;
  if (withMask) sndAckCount = std::max(sndAckCount, kDuplicatesForRetransmit);
  if (sndAckCount > kDuplicatesForRetransmit) ++sndCWindow;
  if (sndAckCount != kDuplicatesForRetransmit) return false;
  SetSsThreshold();
  sndCWindow = sndSsThreshold + kDuplicatesForRetransmit;
  return true;
}

void RupCongestion::OnFirstRetransmission() {
  SetSsThreshold();
  sndCWindow = 1;
}

void RupCongestion::SetSsThreshold() { sndSsThreshold = std::max(kMinThreshold, Window() / 2); }

}  // namespace pelluna
