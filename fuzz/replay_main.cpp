// Runs a fuzz target over every file of a corpus folder (and a few generated inputs), so
// the targets are exercised without a fuzzing compiler.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  size_t runs = 0;
  std::vector<std::string> seeds;
  if (argc > 1 && std::filesystem::is_directory(argv[1])) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
      std::ifstream in(entry.path(), std::ios::binary);
      seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  seeds.emplace_back();
  // Mutations of the seeds: cut, flipped and spliced bytes, from a fixed seed.
  std::mt19937 rng(12345);
  size_t base = seeds.size();
  for (size_t i = 0; i < base; ++i) {
    for (int m = 0; m < 200; ++m) {
      std::string s = seeds[i];
      switch (rng() % 4) {
        case 0:
          if (!s.empty()) s.resize(rng() % s.size());
          break;
        case 1:
          if (!s.empty()) s[rng() % s.size()] = static_cast<char>(rng());
          break;
        case 2:
          s.insert(s.empty() ? 0 : rng() % s.size(), seeds[rng() % base].substr(0, rng() % 64));
          break;
        default:
          for (int k = 0; k < 8; ++k) s.push_back(static_cast<char>(rng()));
      }
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
      ++runs;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size());
    ++runs;
  }
  std::printf("%zu inputs ran\n", runs);
  return 0;
}
