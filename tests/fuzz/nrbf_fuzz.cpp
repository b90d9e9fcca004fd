// Feeds arbitrary bytes to the toy count file reader. Run with the seeds and dictionary:
//   nrbf_fuzz -dict=tests/fuzz/nrbf.dict <scratch corpus folder> tests/fuzz/corpus
#include "game/rewards/toy_count_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto counts = toy_count_file::decode(bytes, &error);
    if (!counts) {
        // Every refusal must say why, or a damaged save could not be diagnosed from the log.
        if (error.empty()) __builtin_trap();
        return 0;
    }
    // Whatever loads must save and load back unchanged.
    const auto again = toy_count_file::decode(toy_count_file::encode(*counts), &error);
    if (!again || *again != *counts) __builtin_trap();
    return 0;
}
