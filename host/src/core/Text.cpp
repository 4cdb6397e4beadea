#include "NXOpen/NXException.hxx"
#include "NXOpen/NXString.hxx"

namespace NXOpen {

NXString::NXString(const char* text, Mode) : text_(text ? text : "") {}
NXString::NXString(const std::string& text, Mode) : text_(text) {}

NXException::NXException(int errorCode, std::string message)
    : errorCode_(errorCode), message_(std::move(message)) {}

}  // namespace NXOpen
