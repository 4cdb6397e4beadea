#pragma once

#include "NXOpen/NXString.hxx"
#include "NXOpen/TaggedObject.hxx"

namespace NXOpen {

class NXObject : public TaggedObject {
public:
    NXString Name() const { return NXString(name_); }
    // Virtual so a kind of object with naming rules (CAM objects) applies them however it is reached.
    virtual void SetName(const NXString& name) { name_ = name.str(); }

protected:
    NXObject() = default;

private:
    std::string name_;
};

}  // namespace NXOpen
