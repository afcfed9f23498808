#pragma once

#include "client/session/ServiceManager.h"
#include "core/data/Bytes.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// Has the server turn speech into text, and text into speech.
class SpeechServices : public ServiceManager {
 public:
  /// From a WAV recording.
  Promise<String> GetText(Bytes sound);
  /// Yields MPEG audio. Without an id, the text gets one of its own.
  Promise<Bytes> GetSpeech(String text, PlxOID objectId = {});
};

}  // namespace pelluna
