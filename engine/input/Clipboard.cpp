/*
 * Sends reads and writes to the backend's functions, each tested on its own, and uses a string in
 * memory where one is empty.
 */
#include "engine/input/Clipboard.h"

#include <utility>

namespace pelluna {
namespace {

Clipboard::Backend desktop;
std::string privateText;

}  // namespace

std::string Clipboard::Text() { return desktop.read ? desktop.read() : privateText; }

void Clipboard::SetText(const std::string& text) {
  if (desktop.write) {
    desktop.write(text);
  } else {
    privateText = text;
  }
}

void Clipboard::SetBackend(Backend backend) { desktop = std::move(backend); }

}  // namespace pelluna
