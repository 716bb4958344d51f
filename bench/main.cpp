// Placeholder bench until the day benchmark lands.
#include <benchmark/benchmark.h>
BENCHMARK_MAIN();
