/*
 * Turns recorded speech into words with pocketsphinx, and text into recorded speech with eSpeak
 * NG. A recording is first reduced to one channel at 16000 Hz, then decoded against a grammar that
 * is compiled again only when it differs from the last one. The other way, the synthesiser hands
 * its samples to a callback, which gathers them in the caller's vector until a WAVE header is put
 * before them. Each engine starts on first use and runs under its own mutex, so listening and
 * speaking do not wait for each other.
 */
#include "sandbox/voice/Voice.h"

#include <espeak-ng/espeak_ng.h>
#include <jsgf.h>
#include <pocketsphinx.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace pelluna::sandbox::voice {
namespace {

constexpr int kListeningRate = 16000;  // what the acoustic model was trained on
constexpr const char* kModels = POCKETSPHINX_MODELS;

// Little-endian: 44 AC 00 00 gives 0xAC44, which is 44100. The cast to uint8_t keeps bytes above
// 7F from being sign-extended. Nothing is checked here, so the caller makes sure that four bytes
// follow.
uint32_t Read32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint16_t Read16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

void Write32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

void Write16(std::string& out, uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

/// The first channel's samples, at the rate that the recogniser hears.
std::vector<int16_t> SamplesOf(std::string_view wave) {
  // The length is tested first, because on fewer than 8 bytes the second substr would throw
  // std::out_of_range instead.
  if (wave.size() < 12 || wave.substr(0, 4) != "RIFF" || wave.substr(8, 4) != "WAVE")
    throw std::runtime_error("not a WAVE file");
  int channels = 0, rate = 0, bits = 0;
  std::string_view data;
  // The condition leaves room for a chunk's 8-byte head, so body never passes the end and the
  // subtraction below cannot wrap.
  for (size_t at = 12; at + 8 <= wave.size();) {
    const std::string_view id = wave.substr(at, 4);
    const size_t size = Read32(wave, at + 4);
    const size_t body = at + 8;
    if (size > wave.size() - body) {
      if (id != "data") throw std::runtime_error("a WAVE chunk runs past the end");
      data = wave.substr(body);  // a recording cut short still holds what it holds
      break;
    }
    if (id == "fmt " && size >= 16) {
      if (Read16(wave, body) != 1) throw std::runtime_error("a WAVE file that is not PCM");
      channels = Read16(wave, body + 2);
      rate = static_cast<int>(Read32(wave, body + 4));
      bits = Read16(wave, body + 14);
    } else if (id == "data") {
      data = wave.substr(body, size);
    }
    // An odd chunk is followed by a padding byte that its size does not count: after a body of 5
    // bytes the next head starts 6 further on.
    at = body + size + (size & 1);
  }
  // Without a fmt chunk all three are still 0 and fail here, as does a rate too large for int,
  // which turns negative.
  if (channels < 1 || rate < 1000 || rate > 192000 || bits != 16) throw std::runtime_error("an unusable WAVE format");
  const size_t frames = data.size() / (2 * channels);
  std::vector<int16_t> first(frames);
  for (size_t i = 0; i < frames; ++i) first[i] = static_cast<int16_t>(Read16(data, i * 2 * channels));
  if (rate == kListeningRate) return first;

  // Linear interpolation, after averaging away what lies above the new rate's limit when the rate drops.
  const int spread = std::max(1, rate / kListeningRate);
  std::vector<int16_t> smooth(frames);
  // The window starts spread / 2 before i and is cut short at the end. From 48000 Hz the spread is
  // 3, so sample 10 becomes the mean of 9, 10 and 11; below 32000 Hz it is 1 and changes nothing.
  for (size_t i = 0; i < frames; ++i) {
    int sum = 0, count = 0;
    for (size_t j = i >= static_cast<size_t>(spread / 2) ? i - spread / 2 : 0; j < frames && count < spread;
         ++j, ++count)
      sum += first[j];
    smooth[i] = static_cast<int16_t>(sum / std::max(count, 1));
  }
  const double step = static_cast<double>(rate) / kListeningRate;
  std::vector<int16_t> resampled(static_cast<size_t>(frames / step));
  for (size_t i = 0; i < resampled.size(); ++i) {
    const double at = i * step;
    const size_t below = static_cast<size_t>(at);
    // The last position may lack a right neighbour: 100 frames at 8000 Hz become 200, and position
    // 199 * 0.5 = 99.5 would need frame 100.
    const size_t above = std::min(below + 1, frames - 1);
    const double weight = at - below;
    resampled[i] = static_cast<int16_t>(smooth[below] * (1 - weight) + smooth[above] * weight);
  }
  return resampled;
}

class Listener {
 public:
  Listener() {
    const std::string models = kModels;
    const std::string hmm = models + "/en-us/en-us", dict = models + "/en-us/cmudict-en-us.dict";
    config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict", dict.c_str(), "-logfn", "/dev/null",
                         "-samprate", "16000", nullptr);
    decoder = config ? ps_init(config) : nullptr;
    if (!decoder) throw std::runtime_error("the speech recogniser did not start");
  }

  ~Listener() {
    ps_free(decoder);
    cmd_ln_free_r(config);
  }

  bool Knows(const std::string& word) { return ps_lookup_word(decoder, word.c_str()) != nullptr; }

  std::string Hear(const std::vector<int16_t>& samples, const std::string& grammar) {
    if (grammar != current) Listen(grammar);
    if (ps_start_utt(decoder) != 0) throw std::runtime_error("the speech recogniser did not start listening");
    ps_process_raw(decoder, samples.data(), samples.size(), FALSE, TRUE);
    ps_end_utt(decoder);
    int32 score = 0;
    const char* words = ps_get_hyp(decoder, &score);
    // The text belongs to the decoder, so it is copied while the caller still holds the lock.
    return words ? words : "";
  }

 private:
  void Listen(const std::string& grammar) {
    const std::string text = "#JSGF V1.0;\ngrammar heard;\n" + grammar;
    jsgf_t* parsed = jsgf_parse_string(text.c_str(), nullptr);
    jsgf_rule_t* rule = parsed ? jsgf_get_public_rule(parsed) : nullptr;
    fsg_model_t* model =
        rule ? jsgf_build_fsg(parsed, rule, ps_get_logmath(decoder), cmd_ln_float32_r(config, "-lw")) : nullptr;
    if (parsed) jsgf_grammar_free(parsed);
    const std::string name = "heard" + std::to_string(++grammars);
    const bool listening = model && ps_set_fsg(decoder, name.c_str(), model) == 0;
    // The decoder holds its own reference to the model, so this one is given up whether or not it
    // was accepted.
    if (model) fsg_model_free(model);
    if (!listening || ps_set_search(decoder, name.c_str()) != 0)
      throw std::runtime_error("the listening grammar does not compile");
    if (!current.empty()) ps_unset_search(decoder, ("heard" + std::to_string(grammars - 1)).c_str());
    // Set last, so that a grammar that failed above is not taken for the loaded one and is
    // compiled again when next asked for.
    current = grammar;
  }

  cmd_ln_t* config = nullptr;
  ps_decoder_t* decoder = nullptr;
  std::string current;
  int grammars = 0;
};

std::mutex listening;  // guards the listener

Listener& TheListener() {
  static Listener listener;
  return listener;
}

std::mutex speaking;  // guards the synthesiser, which keeps global state
std::vector<int16_t>* spoken = nullptr;

// Called by the synthesiser with each stretch of sound, and with null samples at the end;
// returning 0 lets it go on.
int Collect(short* samples, int count, espeak_EVENT*) {
  if (samples && spoken) spoken->insert(spoken->end(), samples, samples + count);
  return 0;
}

int StartSynthesiser() {
  espeak_ng_InitializePath(nullptr);
  if (espeak_ng_Initialize(nullptr) != ENS_OK ||
      espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
    throw std::runtime_error("the speech synthesiser did not start");
  espeak_SetSynthCallback(Collect);
  if (espeak_ng_SetVoiceByName("en-us") != ENS_OK && espeak_ng_SetVoiceByName("en") != ENS_OK)
    throw std::runtime_error("the speech synthesiser has no English voice");
  return espeak_ng_GetSampleRate();
}

}  // namespace

std::string Recognise(std::string_view wave, const std::string& grammar) {
  const std::vector<int16_t> samples = SamplesOf(wave);
  const std::lock_guard lock(listening);
  return TheListener().Hear(samples, grammar);
}

bool Knows(const std::string& word) {
  const std::lock_guard lock(listening);
  return TheListener().Knows(word);
}

std::string Speak(std::string_view text) {
  const std::lock_guard lock(speaking);
  // Runs once, under the lock; if it throws, the next call tries again.
  static const int rate = StartSynthesiser();
  std::vector<int16_t> samples;
  spoken = &samples;
  // The text is data to the synthesiser: no markup, no shell.
  const std::string line(text);
  // In synchronous mode Collect runs within this call, while samples is alive. The size counts the
  // terminating zero.
  const espeak_ng_STATUS status =
      espeak_ng_Synthesize(line.c_str(), line.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  if (status == ENS_OK) espeak_ng_Synchronize();
  spoken = nullptr;
  if (status != ENS_OK) throw std::runtime_error("the speech synthesiser failed");

  std::string wave = "RIFF";
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
  // The RIFF size leaves out its own 8-byte head: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data head make 36. One second at 22050 Hz has 44100 bytes of samples, so 44136 is written.
  Write32(wave, 36 + dataSize);
  wave += "WAVEfmt ";
  Write32(wave, 16);
  Write16(wave, 1);
  Write16(wave, 1);
  Write32(wave, static_cast<uint32_t>(rate));
  Write32(wave, static_cast<uint32_t>(rate * 2));
  Write16(wave, 2);
  Write16(wave, 16);
  wave += "data";
  Write32(wave, dataSize);
  for (const int16_t sample : samples) Write16(wave, static_cast<uint16_t>(sample));
  return wave;
}

}  // namespace pelluna::sandbox::voice
