// The one failure type of the package reader and writer: a file that cannot be read or written, or
// content that is not a workbook this library understands. The text says which file and why.
#pragma once

#include <stdexcept>
#include <string>

namespace xlsx {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace xlsx
