// Feeds arbitrary text to the stored settings' file reader. Run with the seeds and dictionary:
//   settings_fuzz -dict=tests/fuzz/settings.dict <scratch corpus folder> tests/fuzz/settings_corpus
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace file = engine::settings_file;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const file::Decoded first = file::decode(text);
    if (!first.damage.empty() || first.newer_version > 0) {
        // Nothing may load from a file that is refused as a whole.
        if (!first.values.empty() || !first.refused.empty()) __builtin_trap();
        return 0;
    }
    for (const auto& why : first.refused)
        if (why.empty()) __builtin_trap();
    // What loads must write back and load again unchanged, with nothing refused.
    const file::Decoded again = file::decode(file::encode(first.values));
    if (!again.damage.empty() || !again.refused.empty() || again.newer_version != 0 ||
        again.values != first.values)
        __builtin_trap();
    return 0;
}
