#pragma once

#include <cstdint>
#include <vector>

#include "engine/storage/Json.h"

namespace frelm {

// A sound is {"peak": 0.5, "loop": 4, "voices": [...]}. It is scaled to `peak`, a share of full scale. With `loop` it
// lasts that many seconds, and what rings on past its end is mixed into its start, so the join cannot be heard.
//
// A voice plays its `notes` (MIDI numbers; 0 is a rest) one every `step` seconds from `at` on, `repeat` times over:
//   timbre   "sine", "soft", "bell", "reed", or "air", which is noise below the note's pitch
//   length   seconds of each note, which swells for `attack` seconds and then dies away
//   slide    semitones that each note bends by over its length
//   gain     its weight in the mix
std::vector<std::int16_t> Synthesise(const JsonReader& recipe);

}  // namespace frelm
