/*
 * Formats in two passes over the same arguments: the first pass measures the text and the second
 * writes it.
 */
#include "common/FormattedText.hpp"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace zentrik {

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // The measuring call uses up its va_list, so it gets a copy and arguments stays unused for the
    // second call.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // Both a zero length (empty result) and a negative one (formatting error) give an empty
    // string.
    if (length <= 0) {
        va_end(arguments);
        return std::string();
    }
    // The extra byte holds the terminating zero vsnprintf writes; the returned string leaves it
    // out.
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

}  // namespace zentrik
