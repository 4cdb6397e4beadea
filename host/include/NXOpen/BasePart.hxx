#pragma once

#include <memory>

#include "NXOpen/NXObject.hxx"

namespace nxhost {
class PartContents;
class PartFileLock;
}

namespace NXOpen {

namespace Assemblies {
class ComponentAssembly;
}

class BasePart : public NXObject {
public:
    // Values equal the procedural interface's units codes.
    enum Units { UnitsMillimeters = 1, UnitsInches = 2 };

    ~BasePart() override;

    Units PartUnits() const { return units_; }
    NXString FullPath() const { return NXString(fullPath_); }
    // File name without its folder and extension.
    NXString Leaf() const;
    bool IsModified() const { return modified_; }

    // Writes the part to its file; throws NXException when the file cannot be written.
    void Save();
    void SaveAs(const NXString& newFullPath);

    // The part's components (an empty assembly until a component is added).
    Assemblies::ComponentAssembly* ComponentAssembly();

    // Host-side contents, reached by the stand-in's own areas.
    nxhost::PartContents& Contents() { return *contents_; }
    const nxhost::PartContents& Contents() const { return *contents_; }
    void MarkModified() { modified_ = true; }
    // The lock on the part's file, held while the part is loaded (read-only when another session
    // held the file when it was loaded).
    nxhost::PartFileLock& FileLock() { return *fileLock_; }
    const nxhost::PartFileLock& FileLock() const { return *fileLock_; }

protected:
    BasePart(std::string fullPath, Units units);

private:
    friend class PartCollection;
    std::string fullPath_;
    Units units_;
    bool modified_ = false;
    std::unique_ptr<nxhost::PartContents> contents_;
    std::unique_ptr<nxhost::PartFileLock> fileLock_;
};

}  // namespace NXOpen
