/*
 * Builds short effects and looping tunes as float samples, and packs such samples into a WAV file.
 * A clip name is reduced to a number, which chooses the kind of sound, its pitch and its length.
 * The sound is then summed tone by tone, or as filtered noise, into a zeroed buffer and finally
 * scaled to a fixed peak. No state outlives a call: random choices come from local generators with
 * seeds derived from the number or from the position in the tune, so name and rate alone decide
 * the result.
 */
#include "engine/backend/sdl/Synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace engine::sdl {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz. Fractions are allowed.
float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// A small deterministic generator; the sounds never touch the game's random numbers.
struct Rng {
  uint32_t state;
  explicit Rng(uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {
    // Shifts and xors turn zero into zero, so a zero state would repeat forever.
    if (state == 0) state = 1;
  }
  uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  // Gives 0 to n - 1; n must be positive, since it is the divisor.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  // Uses the low 16 bits: 0 becomes -1 and 65535 lands just below 1.
  float Noise() { return static_cast<float>(Next() & 0xFFFF) / 32768.0f - 1.0f; }
};

// Phase counts whole cycles, not radians: 0 gives -1, 0.25 gives 0, 0.5 gives 1, and 0.75 is back
// at 0.
float Triangle(float phase) {
  float p = phase - std::floor(phase);
  return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
}

// Odd harmonics only, soft enough not to buzz.
float SoftSquare(float phase) {
  float x = kTwoPi * phase;
  return std::sin(x) + std::sin(3.0f * x) / 3.0f + std::sin(5.0f * x) / 5.0f;
}

// Adds a tone into `out` from `start` seconds; past the end it wraps to the beginning,
// which makes loops seamless.
template <class Wave>
void AddTone(std::vector<float>& out, int rate, float start, float length, float hz, float gain, float attack,
             float decay, Wave wave, bool wrap = false) {
  int first = static_cast<int>(start * static_cast<float>(rate));
  int count = static_cast<int>(length * static_cast<float>(rate));
  float phase = 0.0f;
  int size = static_cast<int>(out.size());
  for (int i = 0; i < count; ++i) {
    int at = first + i;
    // Without wrapping, the part of a tone beyond the buffer is cut off; AddTone never grows the
    // buffer.
    if (at >= size) {
      if (!wrap) break;
      at %= size;
    }
    float t = static_cast<float>(i) / static_cast<float>(rate);
    // A linear rise during the attack, then an exponential fall: `decay` is the time in seconds to
    // drop to about 37 percent, not the time to silence.
    float env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    // The last 4 ms ramp down towards zero, because cutting a tone that still sounds would click.
    float fadeOut = std::min(1.0f, static_cast<float>(count - i) / (0.004f * static_cast<float>(rate)));
    // Samples are added, so tones may overlap. The wave receives both the phase in cycles and the
    // time in seconds; gliding sounds ignore the phase, which assumes a constant `hz`, and work
    // from the time.
    out[static_cast<size_t>(at)] += gain * env * fadeOut * wave(phase, t);
    phase += hz / static_cast<float>(rate);
  }
}

void Normalize(std::vector<float>& s, float peak) {
  float m = 0.0f;
  for (float v : s) m = std::max(m, std::fabs(v));
  // A silent buffer has no peak to scale by, and dividing by it would spoil every sample.
  if (m <= 0.0f) return;
  for (float& v : s) v *= peak / m;
}

std::vector<float> Effect(int n, int rate) {
  // The remainder selects the kind and the quotient one of 30 pitch and length combinations. For
  // example 32 is kind 2, variant 5: first pitch, upper octave (note 84), normal length.
  int kind = n % 6, variant = n / 6;
  float base = 72.0f + static_cast<float>(kPentatonic[variant % 5] + 12 * ((variant / 5) % 2));
  float stretch = 1.0f + 0.15f * static_cast<float>((variant / 10) % 3);
  float hz = MidiHz(base);
  std::vector<float> out;
  // Has to run before any tone is added, since AddTone writes only inside the existing size.
  auto alloc = [&](float seconds) {
    out.assign(static_cast<size_t>(seconds * stretch * static_cast<float>(rate)), 0.0f);
  };
  switch (kind) {
    case 0: {  // blip: a short rising triangle
      alloc(0.12f);
      float len = 0.1f * stretch;
      // The pitch is the slope of the wave's argument, hz * (1 + t / len), so it climbs one octave
      // from start to end.
      AddTone(out, rate, 0.0f, len, hz, 1.0f, 0.003f, 0.04f * stretch,
              [&](float, float t) { return Triangle(hz * t * (1.0f + 0.5f * t / len)); });
      break;
    }
    case 1: {  // chime: two bell strokes a fifth apart
      alloc(0.9f);
      // The upper partials fade faster than the fundamental, and the factor 3.01 is slightly off a
      // whole multiple, which gives the metallic colour.
      auto bell = [](float phase, float t) {
        float x = kTwoPi * phase;
        return std::sin(x) + 0.45f * std::sin(2.0f * x) * std::exp(-t * 6.0f) +
               0.2f * std::sin(3.01f * x) * std::exp(-t * 10.0f);
      };
      AddTone(out, rate, 0.0f, 0.8f * stretch, hz, 0.7f, 0.002f, 0.22f * stretch, bell);
      AddTone(out, rate, 0.09f, 0.8f * stretch, MidiHz(base + 7.0f), 0.6f, 0.002f, 0.26f * stretch, bell);
      break;
    }
    case 2: {  // coin: a quick step up a fourth
      alloc(0.45f);
      float low = MidiHz(base + 11.0f), high = MidiHz(base + 16.0f);
      auto square = [](float phase, float) { return SoftSquare(phase); };
      // The first note ends exactly where the second begins; its decay of a full second keeps it
      // almost level for its 75 ms.
      AddTone(out, rate, 0.0f, 0.075f, low, 0.6f, 0.002f, 1.0f, square);
      AddTone(out, rate, 0.075f, 0.36f * stretch, high, 0.6f, 0.002f, 0.12f * stretch, square);
      break;
    }
    case 3: {  // pop: a bubble whose pitch rises fast
      alloc(0.14f);
      float f0 = hz * 0.5f;
      // The pitch here is f0 * (1 + 36 * t), so after 0.13 s it is more than five times f0.
      AddTone(out, rate, 0.0f, 0.13f * stretch, f0, 1.0f, 0.002f, 0.035f * stretch,
              [&](float, float t) { return std::sin(kTwoPi * f0 * (t + 18.0f * t * t)); });
      break;
    }
    case 4: {  // swish: filtered noise that swells and fades
      alloc(0.32f);
      Rng rng(static_cast<uint32_t>(n) + 7u);
      float len = 0.3f * stretch, low = 0.0f;
      int count = std::min(static_cast<int>(len * static_cast<float>(rate)), static_cast<int>(out.size()));
      for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count);
        // The weight of new noise in a one-pole low-pass filter: it starts at 0.02 and approaches
        // 0.145 to 0.245 depending on the variant, so the noise brightens as it goes.
        float cutoff = 0.02f + 0.25f * t * (0.5f + 0.1f * static_cast<float>(variant % 5));
        low += cutoff * (rng.Noise() - low);
        out[static_cast<size_t>(i)] = low * std::sin(std::numbers::pi_v<float> * t);
      }
      break;
    }
    default: {  // arpeggio: up a major chord, the top note rings
      alloc(0.6f);
      const int steps[] = {0, 4, 7, 12};
      for (int i = 0; i < 4; ++i) {
        // Notes start every 65 ms but last 80 ms, so neighbours overlap slightly.
        float len = i == 3 ? 0.3f * stretch : 0.08f;
        AddTone(out, rate, 0.065f * static_cast<float>(i), len, MidiHz(base + static_cast<float>(steps[i])), 0.7f,
                0.003f, i == 3 ? 0.12f * stretch : 0.05f, [](float phase, float) { return Triangle(phase); });
      }
      break;
    }
  }
  Normalize(out, 0.7f);
  return out;
}

std::vector<float> Music(int n, int rate) {
  // The order of draws from this generator defines the tune; adding, removing or moving one
  // changes what every number sounds like.
  Rng rng(static_cast<uint32_t>(n) * 31u + 1u);
  float bpm = 96.0f + 8.0f * static_cast<float>(rng.Below(5));
  float root = 55.0f + static_cast<float>(rng.Below(8));
  static const int kProgressions[][4] = {{0, 7, 9, 5}, {0, 9, 5, 7}, {0, 5, 7, 5}, {9, 5, 0, 7}};
  const int* chords = kProgressions[rng.Below(4)];
  constexpr int kBars = 4, kSteps = 8;  // eighth notes
  float step = 60.0f / bpm / 2.0f;
  // 32 eighth notes: 10 seconds at 96 beats per minute, 7.5 at 128.
  std::vector<float> out(static_cast<size_t>(step * kBars * kSteps * static_cast<float>(rate)), 0.0f);

  // A two-bar phrase, played twice; the second time its end returns home.
  int degree = 7;  // index into a two-octave pentatonic ladder
  auto ladder = [&](int d) {
    // Five ladder steps make an octave: 5 gives 12 semitones, 7 gives 4 + 12 = 16.
    d = std::clamp(d, 0, 12);
    return static_cast<float>(kPentatonic[d % 5] + 12 * (d / 5));
  };
  std::vector<int> phrase(2 * kSteps, -1);
  for (int i = 0; i < 2 * kSteps; ++i) {
    // Each bar begins with a note; other steps get one six times in ten, and -1 stays as a rest.
    // The melody moves at most two ladder steps at a time.
    if (i % kSteps == 0 || rng.Below(10) < 6) {
      degree = std::clamp(degree + rng.Below(5) - 2, 3, 11);
      phrase[static_cast<size_t>(i)] = degree;
    }
  }
  auto lead = [](float phase, float) { return 0.8f * Triangle(phase) + 0.2f * std::sin(2.0f * kTwoPi * phase); };
  for (int bar = 0; bar < kBars; ++bar) {
    for (int s = 0; s < kSteps; ++s) {
      int d = phrase[static_cast<size_t>((bar % 2) * kSteps + s)];
      // The last bar ends on ladder step 5, a root note, followed by a rest, so the loop comes
      // back from a resolved end.
      if (bar == kBars - 1 && s >= kSteps - 2) d = s == kSteps - 2 ? 5 : -1;
      if (d < 0) continue;
      float at = step * static_cast<float>(bar * kSteps + s);
      AddTone(out, rate, at, step * 0.95f, MidiHz(root + 12.0f + ladder(d)), 0.3f, 0.006f, step * 1.2f, lead, true);
    }
    // Chords more than 6 semitones up drop an octave, which keeps the bass in a narrow band: 0, 7,
    // 9, 5 become 0, -5, -3, 5.
    float bass = root - 12.0f + static_cast<float>(chords[bar]) - (chords[bar] > 6 ? 12.0f : 0.0f);
    for (int beat = 0; beat < 4; ++beat) {
      float at = step * static_cast<float>(bar * kSteps + beat * 2);
      AddTone(
          out, rate, at, step * 1.8f, MidiHz(bass + (beat == 2 ? 7.0f : 0.0f)), 0.28f, 0.005f, step * 0.9f,
          [](float phase, float) { return std::sin(kTwoPi * phase) + 0.25f * std::sin(2.0f * kTwoPi * phase); }, true);
      // A drum on the first and third beats; its pitch falls from 150 Hz to about 66 Hz over the
      // 0.14 s.
      if (beat % 2 == 0) {
        AddTone(
            out, rate, at, 0.14f, 1.0f, 0.3f, 0.001f, 0.05f,
            [](float, float t) { return std::sin(kTwoPi * (150.0f * t - 300.0f * t * t)); }, true);
      }
      // A separate generator, so the hats take no draws from the one that shapes the tune.
      Rng hat(static_cast<uint32_t>(bar * 4 + beat) + 99u);
      AddTone(
          out, rate, at + step, 0.04f, 1.0f, 0.05f, 0.001f, 0.012f, [&](float, float) { return hat.Noise(); }, true);
    }
  }
  Normalize(out, 0.6f);
  return out;
}

// The 32-bit FNV-1a hash. Unlike std::hash its result is fixed, and the unsigned cast keeps bytes
// above 127 equal where char is signed.
uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// Everything after the prefix must be a number: "sfx/12" passes, while "sfx/", "sfx/12a" and
// "sfx/-1" do not. `n` counts only when the result is true, as a rejected name may have changed
// it.
bool NumberAfter(std::string_view name, std::string_view prefix, int& n) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  std::string_view digits = name.substr(prefix.size());
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return r.ec == std::errc() && r.ptr == digits.data() + digits.size() && n >= 0;
}

}  // namespace

std::vector<float> SynthesizeClip(std::string_view name, int rate) {
  int n = 0;
  if (NumberAfter(name, "music/", n)) return Music(n, rate);
  if (NumberAfter(name, "sfx/", n)) return Effect(n, rate);
  // The remainder keeps the number within int and non-negative, as the modulo choices in Effect
  // need.
  int hashed = static_cast<int>(Hash(name) % 100000u);
  return name.find("music") != std::string_view::npos ? Music(hashed, rate) : Effect(hashed, rate);
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate) {
  std::vector<uint8_t> out;
  // WAV stores its numbers low byte first; shifting gives that order on any machine.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  out.reserve(44 + data);
  for (char c : std::string_view("RIFF")) out.push_back(static_cast<uint8_t>(c));
  // The RIFF size leaves out the 8 bytes of its own tag and size field, hence 36 rather than 44.
  u32(36 + data);
  for (char c : std::string_view("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  for (char c : std::string_view("data")) out.push_back(static_cast<uint8_t>(c));
  u32(data);
  for (float v : samples) {
    // Clamping comes first because a larger value would not fit 16 bits; 1 becomes 32767 and -1
    // becomes -32767.
    auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    u16(static_cast<uint16_t>(s));
  }
  return out;
}

}  // namespace engine::sdl
