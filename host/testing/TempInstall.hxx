// A throw-away copy of the shipped install folder, named by zentrikToolKits_Dir while it lives.
#pragma once

#include <string>

namespace nxhost::testing {

class TempInstall {
public:
    // Copies the shipped install/ folder into a new temporary folder and points the variable at it.
    TempInstall();
    ~TempInstall();
    TempInstall(const TempInstall&) = delete;
    TempInstall& operator=(const TempInstall&) = delete;

    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }
    std::string configurations(const std::string& file) const { return path("configurations/" + file); }
    std::string data(const std::string& file) const { return path("Data/" + file); }

    // Writes a file below the install folder (folders are made as needed).
    void write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;
    void remove(const std::string& relative) const;

private:
    std::string root_;
    bool hadVariable_ = false;
    std::string previousVariable_;
};

// The shipped install folder of the source tree.
std::string shippedInstallDir();
// A fresh, empty temporary folder that the caller removes (see ScratchDir).
std::string makeTempDir(const std::string& prefix);

// A temporary folder removed with its contents when the object dies.
class ScratchDir {
public:
    ScratchDir() : path_(makeTempDir("scratch")) {}
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Whole-file helpers for tests.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

}  // namespace nxhost::testing
