// Helpers shared by the tests of the shared services.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "NXOpen/NXString.hxx"
#include "common/FileHandle.hpp"
#include "nxhost/HostEvents.hxx"

namespace zentrik::testing {

inline std::vector<std::string> texts(const std::vector<NXOpen::NXString>& strings) {
    std::vector<std::string> plain;
    for (const NXOpen::NXString& text : strings) plain.push_back(text.str());
    return plain;
}

// An anonymous file holding content, positioned at its start.
inline FileHandle fileWith(const std::string& content) {
    FileHandle file(std::tmpfile());
    if (file) {
        std::fwrite(content.data(), 1, content.size(), file.get());
        std::rewind(file.get());
    }
    return file;
}

// The wait flags of the uc1601 messages, in order.
inline std::vector<int> messageWaitFlags() {
    std::vector<int> flags;
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::Message)) flags.push_back(event.code);
    return flags;
}

// Sets (or, with nothing, unsets) an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) previous_ = old;
        if (value)
            ::setenv(name_.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ~ScopedEnvironment() {
        if (previous_)
            ::setenv(name_.c_str(), previous_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace zentrik::testing
