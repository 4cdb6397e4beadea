// BSTRs are allocated with their length in bytes stored just before the first character, and a NUL
// after the last, so that a BSTR can be read as a plain NUL-terminated text too.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/ole_bstr.h"

namespace {

std::uint32_t* headerOf(BSTR text) { return reinterpret_cast<std::uint32_t*>(text) - 1; }

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
    if (text == nullptr) return nullptr;
    UINT length = 0;
    while (text[length] != 0) ++length;
    return SysAllocStringLen(text, length);
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    const std::size_t bytes = static_cast<std::size_t>(length) * sizeof(OLECHAR);
    if (bytes > 0xFFFFFFF0u) return nullptr;  // the length prefix has 32 bits
    auto* block = static_cast<std::uint32_t*>(std::malloc(sizeof(std::uint32_t) + bytes + sizeof(OLECHAR)));
    if (block == nullptr) return nullptr;
    *block = static_cast<std::uint32_t>(bytes);
    auto* characters = reinterpret_cast<OLECHAR*>(block + 1);
    if (text != nullptr && bytes > 0) std::memcpy(characters, text, bytes);
    else if (bytes > 0) std::memset(characters, 0, bytes);
    characters[length] = 0;
    return characters;
}

void SysFreeString(BSTR text) {
    if (text != nullptr) std::free(headerOf(text));
}

UINT SysStringLen(BSTR text) {
    if (text == nullptr) return 0;
    return static_cast<UINT>(*headerOf(text) / sizeof(OLECHAR));
}
