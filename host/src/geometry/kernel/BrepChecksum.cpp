#include "geometry/kernel/BrepChecksum.hxx"

#include <array>
#include <cstdint>
#include <cstdio>

namespace nxhost {

namespace {
// The CRC-32 of zip and PNG (reflected polynomial 0xEDB88320), one table entry per byte value.
constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) value = (value & 1U) ? (value >> 1) ^ 0xEDB88320U : value >> 1;
        table[i] = value;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kTable = makeTable();
}  // namespace

std::string brepChecksum(const std::string& text) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : text) crc = kTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFU] ^ (crc >> 8);
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(crc ^ 0xFFFFFFFFU));
    return std::string("crc32:") + digits;
}

}  // namespace nxhost
