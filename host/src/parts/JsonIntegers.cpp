/*
 * Reads a JSON whole number into a caller's range, keeping unsigned and signed storage apart so
 * that no value wraps on the way.
 */
#include "parts/JsonIntegers.hxx"

#include <cstdint>
#include <limits>

namespace nxhost {

std::optional<long long> integerIn(const nlohmann::json& value, long long low, long long high) {
    if (value.is_number_unsigned()) {
        // Compared unsigned: above the largest long long it has no signed value to compare.
        const auto number = value.get<std::uint64_t>();
        // A negative high admits no unsigned number; otherwise the cast of high is exact, so
        // 18446744073709551615 against the int maximum is refused here.
        if (high < 0 || number > static_cast<std::uint64_t>(high)) return std::nullopt;
        const auto wide = static_cast<long long>(number);
        if (wide < low) return std::nullopt;
        return wide;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto wide = value.get<std::int64_t>();
    if (wide < low || wide > high) return std::nullopt;
    return static_cast<long long>(wide);
}

std::optional<int> intValue(const nlohmann::json& value) {
    const std::optional<long long> wide =
        integerIn(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!wide) return std::nullopt;
    return static_cast<int>(*wide);
}

}  // namespace nxhost
