// The host's exception type; a standard exception so handlers that catch std::exception see it.
#pragma once

#include <exception>
#include <string>

#include "NXOpen/NXString.hxx"

namespace NXOpen {

class NXException : public std::exception {
public:
    NXException(int errorCode, std::string message);

    int ErrorCode() const { return errorCode_; }
    NXString Message() const { return NXString(message_); }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int errorCode_;
    std::string message_;
};

}  // namespace NXOpen
