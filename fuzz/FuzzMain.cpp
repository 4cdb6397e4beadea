// One libFuzzer program: the entry named by ZENTRIK_FUZZ_ENTRY fed each input the fuzzer makes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzEntries.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::ZENTRIK_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
