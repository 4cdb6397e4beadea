// Root of the host's builders: made by a manager, set up, committed, then destroyed by the caller.
// The host counts builders that are not destroyed (nxhost::openBuilderCount).
#pragma once

#include <vector>

#include "NXOpen/NXObject.hxx"

namespace NXOpen {

class Builder : public TaggedObject {
public:
    // Applies the builder's settings; returns the object made, null when the builder makes none.
    // Throws NXException when the settings are incomplete or refused.
    virtual NXObject* Commit() = 0;
    // Whether the settings are complete enough to commit.
    virtual bool Validate();
    // The objects the last commit made or changed.
    virtual std::vector<NXObject*> GetCommittedObjects() const;
    // Deletes the builder; the pointer dies.
    void Destroy();

protected:
    Builder();
    ~Builder() override;
};

}  // namespace NXOpen
