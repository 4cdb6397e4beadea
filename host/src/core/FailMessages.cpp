#include "core/FailMessages.hxx"

#include <cstring>
#include <map>

#include "core/UfCall.hxx"
#include "uf/uf.h"

namespace nxhost {

namespace {
std::map<int, std::string>& table() {
    static std::map<int, std::string> messages;
    return messages;
}

const FailMessageRegistrar coreMessages({
    {0, "No error"},
    {UF_err_bad_parameter_number_1, "Invalid argument"},
    {UF_err_program_not_initialized, "The procedural interface is not initialized"},
    {UF_err_variable_not_found, "Variable not found"},
    {UF_err_bad_tag, "Invalid object identifier"},
    {UF_err_operation_failed, "The operation failed"},
});

// Cuts UTF-8 text to at most limit bytes without splitting a character.
std::string fitting(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}
}  // namespace

void registerFailMessage(int code, std::string text) { table()[code] = std::move(text); }

const std::string* findFailMessage(int code) {
    auto it = table().find(code);
    return it == table().end() ? nullptr : &it->second;
}

FailMessageRegistrar::FailMessageRegistrar(std::initializer_list<std::pair<int, const char*>> messages) {
    for (const auto& [code, text] : messages) registerFailMessage(code, text);
}

}  // namespace nxhost

extern "C" {

int UF_get_fail_message(int fail_code, char message[UF_FAIL_MESSAGE_BUFSIZE]) try {
    if (message == nullptr) return UF_err_bad_parameter_number_1;
    if (int status = nxhost::takeFault("UF_get_fail_message")) return status;
    const std::string* known = nxhost::findFailMessage(fail_code);
    const std::string text =
        nxhost::fitting(known ? *known : "Unknown failure code " + std::to_string(fail_code), UF_FAIL_MESSAGE_BUFSIZE - 1);
    std::memcpy(message, text.c_str(), text.size() + 1);
    return known ? 0 : 1;
} catch (...) {
    return nxhost::ufFailure("UF_get_fail_message");
}
}
