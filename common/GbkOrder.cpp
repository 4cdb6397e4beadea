#include "common/GbkOrder.hpp"

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <vector>

namespace zentrik {

namespace {
// One conversion descriptor, closed when it dies.
class Converter {
public:
    Converter() : descriptor_(iconv_open("GB18030", "UTF-8")) {}
    ~Converter() {
        if (usable()) iconv_close(descriptor_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool usable() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return descriptor_; }

private:
    iconv_t descriptor_;
};

bool isAscii(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
}  // namespace

std::string gbkSortKey(const std::string& utf8) {
    // GB18030 keeps ASCII as it is; sorted lists are mostly ASCII, and are sorted often.
    if (isAscii(utf8)) return utf8;
    // One descriptor, opened once, since a sorted set compares its texts many times over; a
    // descriptor holds state, so one conversion at a time. (Not one per thread: a thread-local
    // object with a destructor would keep the plug-in from being unloaded.)
    static const Converter converter;
    static std::mutex converting;
    const std::lock_guard<std::mutex> lock(converting);
    // Without the conversion module the texts keep their own byte order.
    if (!converter.usable()) return utf8;
    iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
    std::string key;
    std::vector<char> input(utf8.begin(), utf8.end());
    char* in = input.data();
    std::size_t inLeft = input.size();
    // GB18030 takes at most 4 bytes for a character, UTF-8 at least 1.
    std::vector<char> output(input.size() * 4 + 4);
    while (inLeft > 0) {
        char* out = output.data();
        std::size_t outLeft = output.size();
        const std::size_t done = iconv(converter.get(), &in, &inLeft, &out, &outLeft);
        key.append(output.data(), static_cast<std::size_t>(out - output.data()));
        if (done != static_cast<std::size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        // A byte that is not valid UTF-8 is kept as it is; the conversion goes on after it.
        key.push_back(*in);
        ++in;
        --inLeft;
        iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
    }
    return key;
}

bool GbkLess::operator()(const std::string& a, const std::string& b) const {
    if (a == b) return false;
    const std::string keyA = gbkSortKey(a);
    const std::string keyB = gbkSortKey(b);
    if (keyA != keyB) return keyA < keyB;
    return a < b;
}

}  // namespace zentrik
