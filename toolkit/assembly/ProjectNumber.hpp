// The project number becomes part of every cloned file name, so it must be a piece of a file name
// that any file system takes.
#pragma once

#include <cstddef>
#include <string>

namespace zentrik {

// The naming string ("P100_" or "_P100") is held in 100 bytes with its terminator, which leaves 98
// bytes for the number.
constexpr std::size_t kProjectNumberMaxBytes = 98;

enum class ProjectNumberFault {
    None,
    NotInAFileName,  // ".", "..", a path separator, : * ? " < > | or a control character
    TooLong,         // more than kProjectNumberMaxBytes bytes
};

ProjectNumberFault checkProjectNumber(const std::string& projectNumber);

}  // namespace zentrik
