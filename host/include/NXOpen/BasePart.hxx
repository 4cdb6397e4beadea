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

class PartSaveStatus;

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
    // Writes the part to a new file, which the part then refers to. A file that cannot be written
    // leaves the part as it was and is listed in the status (the caller deletes it).
    PartSaveStatus* SaveAs(const NXString& newFullPath);

    // Kinds of user attribute a query asks for (the stand-in keeps real numbers and strings).
    enum AttributeType { AttributeTypeReal = 4, AttributeTypeString = 5, AttributeTypeAny = 8 };
    // Whether the part has an attribute of that title and type (index -1: not an array element).
    bool HasUserAttribute(const NXString& title, AttributeType type, int index);
    // The value of the attribute of that title; throws NXException when the part has none or it
    // holds the other type.
    NXString GetStringAttribute(const NXString& title);
    double GetRealAttribute(const NXString& title);
    // When the host brings the model up to date after an attribute change, as it numbers them.
    enum UpdateOption { UpdateOptionNow = 0, UpdateOptionLater = 1 };
    // Sets a string attribute without category (index -1: not an array element), replacing one of
    // the same title. Throws NXException for an empty title or another index.
    void SetUserAttribute(const NXString& title, int index, const NXString& value, UpdateOption option);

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
