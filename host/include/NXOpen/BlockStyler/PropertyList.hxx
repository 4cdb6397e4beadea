// A view on one block's properties by name. Unknown names and wrong value types throw NXException.
// The caller owns the list and deletes it.
#pragma once

#include <vector>

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/NXString.hxx"
#include "NXOpen/Selection.hxx"

namespace nxhost {
class BlockState;
}

namespace NXOpen {
class TaggedObject;

namespace BlockStyler {

class PropertyList {
public:
    explicit PropertyList(nxhost::BlockState& block) : block_(block) {}

    NXString GetString(const NXString& name) const;
    void SetString(const NXString& name, const NXString& value);
    bool GetLogical(const NXString& name) const;
    void SetLogical(const NXString& name, bool value);
    int GetInteger(const NXString& name) const;
    void SetInteger(const NXString& name, int value);
    double GetDouble(const NXString& name) const;
    void SetDouble(const NXString& name, double value);
    std::vector<int> GetIntegerVector(const NXString& name) const;
    void SetIntegerVector(const NXString& name, const std::vector<int>& values);
    std::vector<NXString> GetStrings(const NXString& name) const;
    void SetStrings(const NXString& name, const std::vector<NXString>& values);
    // Objects that died since they were put in the property are left out.
    std::vector<TaggedObject*> GetTaggedObjectVector(const NXString& name) const;
    void SetTaggedObjectVector(const NXString& name, const std::vector<TaggedObject*>& objects);
    Point3d GetPoint(const NXString& name) const;
    void SetPoint(const NXString& name, const Point3d& point);
    Vector3d GetVector(const NXString& name) const;
    void SetVector(const NXString& name, const Vector3d& vector);
    // An enumeration's chosen member by index, and its text.
    int GetEnum(const NXString& name) const;
    void SetEnum(const NXString& name, int value);
    NXString GetEnumAsString(const NXString& name) const;
    // A selection block's filter ("SelectionFilter"): action 3 admits only what the masks name,
    // action 0 every object; throws NXException for another action.
    void SetSelectionFilter(const NXString& name, Selection::SelectionAction action,
                            const std::vector<Selection::MaskTriple>& masks);

private:
    nxhost::BlockState& block_;
};

}  // namespace BlockStyler
}  // namespace NXOpen
