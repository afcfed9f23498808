#pragma once

#include <algorithm>
#include <cstdint>

namespace pelluna {

/// How much a reliable channel may have in flight, and how long it waits before sending again: slow start, congestion
/// avoidance and fast retransmit after Van Jacobson. Windows count packets, times milliseconds.
class RupCongestion {
 public:
  int Window() const { return std::min(sndCWindow, sndWindow); }
  int CongestionWindow() const { return sndCWindow; }
  int Threshold() const { return sndSsThreshold; }
  int64_t Rto() const { return sndRto; }

  void SetPeerWindow(int window) { sndWindow = window; }
  void OnRoundTrip(int64_t milliseconds);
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
  int64_t sndRto = 10'000;
};

}  // namespace pelluna
