/*
 * Turns a parsed recipe into 16-bit samples. Synthesise lets each voice add its notes to one
 * shared mix of doubles, which Play lengthens whenever a note runs past its end. The mix is then
 * folded into a loop if the recipe asks for one, and measured and scaled last, because folding
 * adds samples together and so moves the peak. Values that make no sense are reported through the
 * reader that holds them, which stops the work.
 */
#include "Recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Audio.h"
#include "engine/math/Random.h"

namespace frelm {
namespace {

constexpr double Rate = AudioClip::SampleRate;
constexpr double Turn = 2 * std::numbers::pi;
constexpr float LongestSeconds = 60;

enum class Timbre { Sine, Soft, Bell, Reed, Air };

struct Note {
    Timbre timbre;
    double pitch;
    double slide;
    double length;
    double attack;
    double gain;
};

// Pitch 69 gives 440 Hz and pitch 81, an octave up, gives 880. Fractions are fine, and slides rely
// on that.
double Hertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

// Zero at both ends, so that no note clicks.
double Envelope(const Note& note, double time) {
    // Half a cosine wave, which is 0 at the start, 0.5 halfway and 1 at the end of the attack.
    // Both divisions need an attack above zero and a length beyond it, which PlayVoice checks.
    if (time < note.attack) return (1 - std::cos(time / note.attack * Turn / 2)) / 2;
    return std::pow(1 - (time - note.attack) / (note.length - note.attack), 2.5);
}

// `remaining` falls from 1 to 0 over the note, so the upper partials of a bell or reed fade sooner
// than its ground tone.
double Tone(Timbre timbre, double phase, double remaining) {
    const auto partial = [phase](double multiple) { return std::sin(phase * multiple); };
    if (timbre == Timbre::Soft) return partial(1) + 0.25 * partial(2) + 0.1 * partial(3);
    if (timbre == Timbre::Bell)
        return partial(1) + 0.35 * remaining * partial(2) + 0.15 * std::pow(remaining, 6) * partial(4.2);
    if (timbre == Timbre::Reed) return partial(1) + partial(3) / 3 + remaining * partial(5) / 6;
    return partial(1);
}

void Play(const Note& note, double start, std::vector<double>& mix) {
    const auto first = static_cast<std::size_t>(start * Rate);
    const auto count = static_cast<std::size_t>(note.length * Rate);
    mix.resize(std::max(mix.size(), first + count));

    RandomStream noise(first);
    double phase = 0;
    double filtered[2] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(count);
        const double advance = Turn * Hertz(note.pitch + note.slide * share) / Rate;
        // The phase is summed up step by step, because the frequency changes during a slide and
        // time multiplied by frequency would then give the wrong pitch.
        phase += advance;
        // Two low-pass steps in a row, which follow the note's pitch. Dividing the noise by the
        // root of the smoothing makes up for the loudness that a low pitch would lose.
        const double smoothing = 1 - std::exp(-advance);
        filtered[0] += (noise.Range(-1, 1) / std::sqrt(smoothing) - filtered[0]) * smoothing;
        filtered[1] += (filtered[0] - filtered[1]) * smoothing;
        const double wave = note.timbre == Timbre::Air ? filtered[1] : Tone(note.timbre, phase, 1 - share);
        mix[first + i] += wave * Envelope(note, share * note.length) * note.gain;
    }
}

float ReadSeconds(const JsonReader& record, std::string_view key, float fallback) {
    const float seconds = record.Or(key, fallback);
    if (seconds < 0 || seconds > LongestSeconds) record[key].Fail("is out of range");
    return seconds;
}

void PlayVoice(const JsonReader& voice, std::vector<double>& mix) {
    Note note{.timbre = voice["timbre"].OneOf<Timbre>({"sine", "soft", "bell", "reed", "air"}),
              .slide = voice.Or("slide", 0.0f),
              .length = ReadSeconds(voice, "length", 0),
              .attack = ReadSeconds(voice, "attack", 0.004f),
              .gain = voice.Or("gain", 1.0f)};
    if (note.attack <= 0 || note.length <= note.attack) voice.Fail("needs an attack, and a length beyond it");

    const double step = ReadSeconds(voice, "step", 0);
    double start = ReadSeconds(voice, "at", 0);
    // The start runs on through rests and repeats. Notes 60, 0, 64 with step 0.5, at 1 and repeat
    // 2 sound at 1, 2, 2.5 and 3.5 seconds. A step of 0 makes a chord.
    for (int pass = voice.Or("repeat", 1); pass > 0; --pass) {
        for (const int pitch : voice["notes"].ListOf<int>()) {
            note.pitch = pitch;
            if (pitch != 0) Play(note, start, mix);
            start += step;
        }
    }
}

std::vector<double> Wrapped(const std::vector<double>& mix, std::size_t size) {
    std::vector<double> loop(size);
    // With a size of 4, samples 0, 4 and 8 all add up in place 0. A mix shorter than the loop is
    // followed by silence.
    for (std::size_t i = 0; i < mix.size(); ++i) loop[i % size] += mix[i];
    return loop;
}

}  // namespace

std::vector<std::int16_t> Synthesise(const JsonReader& recipe) {
    std::vector<double> mix;
    for (const JsonReader& voice : recipe["voices"].Items()) PlayVoice(voice, mix);
    // Without a loop the size is 0 and the mix stays as it is, so Wrapped never divides by zero.
    if (const auto size = static_cast<std::size_t>(ReadSeconds(recipe, "loop", 0) * Rate)) mix = Wrapped(mix, size);

    const float peak = recipe["peak"].As<float>();
    if (peak <= 0 || peak >= 1) recipe["peak"].Fail("is not between 0 and 1");
    double loudest = 0;
    for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
    // Also catches a mix with no samples, and keeps the scaling below from dividing by zero.
    if (loudest == 0) recipe.Fail("is silent");

    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    // The loudest sample lands on the peak: at 0.5 it becomes 16383.5, rounded to 16384. A peak
    // below 1 keeps the result within 16 bits.
    for (const double sample : mix)
        samples.push_back(static_cast<std::int16_t>(std::lround(sample / loudest * peak * INT16_MAX)));
    return samples;
}

}  // namespace frelm
