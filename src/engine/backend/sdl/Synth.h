#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::sdl {

// Stand-in sounds for clips without a file. "sfx/N" is a short effect (blips, chimes,
// coins, pops, swishes, little arpeggios), "music/N" a few seconds of a looping tune; the
// number picks the sound, so every number sounds different. Other names are hashed.
// Mono samples in [-1, 1]; the same name always gives the same samples.
std::vector<float> SynthesizeClip(std::string_view name, int rate);

// A 16-bit mono PCM WAV file holding the samples.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate);

}  // namespace engine::sdl
