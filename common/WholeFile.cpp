#include "common/WholeFile.hpp"

#include <array>

#include "common/FileHandle.hpp"

namespace zentrik {

std::optional<std::string> readWholeFile(const std::string& path) {
    FileHandle file = openFile(path, "rb");
    if (!file) return std::nullopt;
    std::string content;
    std::array<char, 8192> chunk{};
    std::size_t count = 0;
    while ((count = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0) content.append(chunk.data(), count);
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

}  // namespace zentrik
