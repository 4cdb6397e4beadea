// A view on one block's properties by name. Unknown names and wrong value types throw NXException.
// The caller owns the list and deletes it.
#pragma once

#include <vector>

#include "NXOpen/NXString.hxx"

namespace nxhost {
class BlockState;
}

namespace NXOpen {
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
    std::vector<NXString> GetStrings(const NXString& name) const;
    void SetStrings(const NXString& name, const std::vector<NXString>& values);

private:
    nxhost::BlockState& block_;
};

}  // namespace BlockStyler
}  // namespace NXOpen
