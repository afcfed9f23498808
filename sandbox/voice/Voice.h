#pragma once

#include <string>
#include <string_view>

namespace pelluna::sandbox {

/// Speech in and out of the sandbox, through Debian's recogniser and its English model, and through its synthesiser.
/// Both keep one engine for the process and may be called from any thread, one call at a time.
namespace voice {

/// The words of a WAVE file of 16-bit samples (mono, or the first channel of more), in lower case and separated by
/// single blanks; empty when nothing was recognised. `grammar` is the body of a JSGF grammar whose public rule
/// `<utterance>` is what may be said. Throws std::runtime_error for a file that is not such a WAVE or a grammar that
/// does not compile.
std::string Recognise(std::string_view wave, const std::string& grammar);

/// Whether the recogniser's dictionary holds the word (in lower case).
bool Knows(const std::string& word);

/// A WAVE file of 16-bit mono samples of the text read aloud in English. Throws std::runtime_error when the
/// synthesiser cannot start.
std::string Speak(std::string_view text);

}  // namespace voice
}  // namespace pelluna::sandbox
