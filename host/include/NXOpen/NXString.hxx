// Host text. Locale text and UTF-8 text are the same bytes on this host: everything is UTF-8.
#pragma once

#include <string>
#include <vector>

namespace NXOpen {

class NXString {
public:
    enum Mode { ModeLocale, ModeUTF8 };

    NXString() = default;
    NXString(const char* text, Mode mode = ModeLocale);  // null gives an empty text
    NXString(const std::string& text, Mode mode = ModeLocale);

    const char* GetText() const { return text_.c_str(); }
    const char* GetLocaleText() const { return text_.c_str(); }
    const char* GetUTF8Text() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }

    friend bool operator==(const NXString& a, const NXString& b) { return a.text_ == b.text_; }
    friend bool operator!=(const NXString& a, const NXString& b) { return a.text_ != b.text_; }
    friend bool operator<(const NXString& a, const NXString& b) { return a.text_ < b.text_; }

private:
    std::string text_;
};

}  // namespace NXOpen
