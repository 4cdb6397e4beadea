#include "NXOpen/NXException.hxx"
#include "NXOpen/NXString.hxx"
#include "core/TextCheck.hxx"

namespace NXOpen {

namespace {
// The host's text is UTF-8 throughout: every name or text a plug-in hands an object-interface call
// is made into an NXString first, so this is where text that is not UTF-8 is refused.
constexpr int kTextNotUtf8 = 1200;

std::string checked(std::string text) {
    if (nxhost::refuseNonUtf8("NXString", text)) throw NXException(kTextNotUtf8, "NXString: " + nxhost::notUtf8(text));
    return text;
}
}  // namespace

NXString::NXString(const char* text, Mode) : text_(checked(text ? text : "")) {}
NXString::NXString(const std::string& text, Mode) : text_(checked(text)) {}

NXException::NXException(int errorCode, std::string message)
    : errorCode_(errorCode), message_(std::move(message)) {}

}  // namespace NXOpen
