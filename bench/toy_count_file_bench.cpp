#include "game/rewards/toy_count_file.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::vector<std::int32_t> counts = {3, 0, 1, 7, 0, 0, 2, 12, 0, 5};

// Every toy query re-reads and decodes the file, and every win encodes it again.
void BM_ToyCountFileEncode(benchmark::State& state) {
    for (auto _ : state) {
        std::string bytes = toy_count_file::encode(counts);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ToyCountFileEncode);

void BM_ToyCountFileDecode(benchmark::State& state) {
    const std::string bytes = toy_count_file::encode(counts);
    std::string error;
    for (auto _ : state) {
        auto back = toy_count_file::decode(bytes, &error);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ToyCountFileDecode);

}  // namespace
