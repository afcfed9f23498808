#pragma once

#include <algorithm>
#include <cstdint>

namespace pelluna {

/// How much a reliable channel may have in flight, and how long it waits before sending again: slow start, congestion
/// avoidance and fast retransmit after Van Jacobson. Windows count packets, times milliseconds.
class RupCongestion {
 public:
  /// Bounds of the retransmission time-out, and where it starts.
  static constexpr int64_t RtoInit = 10'000;
  static constexpr int64_t RtoMin = 100;
  static constexpr int64_t RtoMax = 60'000;

  int Window() const { return std::min(sndCWindow, sndWindow); }
  int CongestionWindow() const { return sndCWindow; }
  int Threshold() const { return sndSsThreshold; }
  int64_t Rto() const { return sndRto; }

  void SetPeerWindow(int window) { sndWindow = window; }
  /// Takes a round trip into the smoothed estimate and the time-out that follows from it.
  void ComputeRto(int64_t roundTrip);
  void OnNewAcknowledge(int packets);
  /// True when the oldest packet is to be sent again at once.
  bool OnDuplicateAcknowledge(bool withMask);
  void OnFirstRetransmission();

 private:
  static constexpr int kMaxWindow = 150;
  static constexpr int kDuplicatesForRetransmit = 3;

  void SetSsThreshold();

  int sndWindow = 1;
  int sndCWindow = 1;
  int sndCWinInc = 0;
  int sndSsThreshold = kMaxWindow;
  int sndAckCount = 0;
  int64_t sndSrtTime = 0;
  int64_t sndSrtVary = 1666;
  int64_t sndRto = RtoInit;
};

}  // namespace pelluna
