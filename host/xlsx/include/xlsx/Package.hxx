// An Open Packaging Conventions package (the zip container of an .xlsx file): its parts by name,
// with their bytes, in the order they were added.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace xlsx {

class Package {
public:
    // Reads every part of a package file. Throws xlsx::Error naming the file when it cannot be read
    // or is not a zip package.
    static Package readFile(const std::string& path);

    // Writes the package to a file in one step: the parts go to a temporary file beside it, which then
    // replaces the file, so a failure never leaves a half-written file behind. Throws xlsx::Error.
    void writeFile(const std::string& path) const;

    bool has(const std::string& name) const;
    // The bytes of a part; throws xlsx::Error when the package has no such part.
    const std::string& part(const std::string& name) const;
    // Adds the part, or replaces its bytes when it exists (keeping its place).
    void set(const std::string& name, std::string bytes);
    void remove(const std::string& name);
    std::vector<std::string> partNames() const;

private:
    std::vector<std::pair<std::string, std::string>> parts_;
};

}  // namespace xlsx
