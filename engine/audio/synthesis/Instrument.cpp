/*
 * Holds the fixed table of built-in timbres and looks them up by name. The table is built at the
 * first call and does not change afterwards, so the pointers that Find returns stay good while the
 * program runs.
 */
#include "engine/audio/synthesis/Instrument.h"

namespace pelluna {
namespace {

const std::vector<Instrument>& All() {
  // Each partial is ratio, level and decay. The bell's {2, 0.3f, 6} sounds an octave above the
  // note at 0.3, and falls to about 0.11 after a sixth of a second. A partial without a decay
  // holds its level, and a negative drop starts the note too low. Designated fields must follow
  // the order of their declaration in Instrument.
  static const std::vector<Instrument> instruments = {
      {.name = "sine", .partials = {{1, 1}}},
      {.name = "bell",
       .partials = {{1, 1, 3.5f}, {2, 0.3f, 6}, {3, 0.12f, 9}, {5.4f, 0.06f, 18}},
       .attack = 0.002f,
       .release = 0.6f},
      {.name = "marimba",
       .partials = {{1, 1, 7}, {4, 0.25f, 28}, {9.9f, 0.05f, 70}},
       .attack = 0.002f,
       .release = 0.2f},
      {.name = "piano", .partials = {{1, 0.8f, 2}, {2, 0.35f, 3}, {3, 0.15f, 4.5f}, {4, 0.08f, 7}}, .release = 0.18f},
      {.name = "pluck",
       .partials = {{1, 0.7f, 6}, {2, 0.4f, 10}, {3, 0.28f, 15}, {4, 0.16f, 22}, {5, 0.1f, 30}},
       .attack = 0.002f,
       .release = 0.1f},
      {.name = "flute",
       .partials = {{1, 0.6f}, {2, 0.12f}, {3, 0.04f}},
       .noise = {2, 0.03f, 6},
       .attack = 0.04f,
       .release = 0.1f,
       .vibrato = 0.1f},
      {.name = "horn",
       .partials = {{1, 0.45f}, {2, 0.3f}, {3, 0.18f, 1}, {4, 0.1f, 2}, {5, 0.05f, 3}},
       .attack = 0.03f,
       .release = 0.1f,
       .vibrato = 0.05f},
      {.name = "pad", .partials = {{0.998f, 0.3f}, {1.002f, 0.2f}, {2.003f, 0.08f}}, .attack = 0.3f, .release = 0.6f},
      {.name = "bass", .partials = {{1, 0.9f, 1.5f}, {2, 0.4f, 4}, {3, 0.15f, 8}}, .attack = 0.008f, .release = 0.08f},
      {.name = "chip", .partials = {{1, 0.5f, 1}, {3, 0.16f, 1}, {5, 0.08f, 2}, {7, 0.04f, 3}}, .release = 0.03f},
      {.name = "voice",
       .partials = {{1, 0.6f}, {2, 0.35f, 4}, {3, 0.2f, 8}},
       .attack = 0.015f,
       .release = 0.03f,
       .drop = -3},
      {.name = "noise", .noise = {1, 1}, .attack = 0.01f},
      {.name = "kick", .partials = {{0.125f, 1.3f, 14}}, .attack = 0.001f, .release = 0.12f, .drop = 18},
      {.name = "snare",
       .partials = {{0.42f, 0.35f, 30}},
       .noise = {6, 0.8f, 24},
       .attack = 0.001f,
       .release = 0.1f,
       .drop = 4},
      {.name = "hat", .noise = {18, 0.4f, 60}, .attack = 0.001f},
      {.name = "wood", .partials = {{1, 1, 45}, {2.6f, 0.3f, 90}}, .attack = 0.001f, .drop = 2},
  };
  return instruments;
}

}  // namespace

const Instrument* Instrument::Find(std::string_view name) {
  for (const Instrument& instrument : All()) {
    // Names must match exactly, including case.
    if (instrument.name == name) return &instrument;
  }
  return nullptr;
}

std::string Instrument::Names() {
  std::string names;
  // Keeps the table's order, with a separator before all but the first: "sine, bell, marimba" and
  // so on.
  for (const Instrument& instrument : All()) names.append(names.empty() ? "" : ", ").append(instrument.name);
  return names;
}

}  // namespace pelluna
