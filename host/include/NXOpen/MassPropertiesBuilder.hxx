// Computes the mass properties of the parts of its list from their solid bodies (volume times each
// body's density; sheets weigh nothing) and, on commit, writes them into each part as the real
// attributes "MassPropMass" (kilograms) and "MassPropVolume" (cubic millimetres).
#pragma once

#include <vector>

#include "NXOpen/Builder.hxx"

namespace NXOpen {

class MassPropertiesBuilder : public Builder {
public:
    // When the host refreshes the attributes by itself, as the host numbers the options.
    enum UpdateOption : int { UpdateOptionNo = 0, UpdateOptionSave = 1 };

    // Throws NXException for a code that is not an option of this host.
    void SetUpdateOnSave(UpdateOption option);
    UpdateOption UpdateOnSave() const { return updateOnSave_; }
    void SetLoadPartialComponents(bool load) { loadPartialComponents_ = load; }
    // Throws NXException for an accuracy outside (0, 1].
    void SetAccuracy(double accuracy);
    double Accuracy() const { return accuracy_; }

    // Computes the properties now; Commit computes them when this was not called.
    void UpdateNow();
    // Writes the attributes into every part of the list; returns null.
    NXObject* Commit() override;

    // The mass (kilograms) of the last computation.
    double Mass() const { return mass_; }

    // Host side: made by a part's properties manager.
    explicit MassPropertiesBuilder(std::vector<NXObject*> objects);

private:
    std::vector<NXObject*> objects_;
    UpdateOption updateOnSave_ = UpdateOptionNo;
    bool loadPartialComponents_ = false;
    double accuracy_ = 0.99;
    bool computed_ = false;
    double mass_ = 0.0;
    double volume_ = 0.0;
};

// The property builders of a part.
class PropertiesManager {
public:
    // A builder over the objects (parts); the caller destroys it. Throws NXException for an empty
    // list or an object that is not a part.
    MassPropertiesBuilder* CreateMassPropertiesBuilder(const std::vector<NXObject*>& objects);
};

}  // namespace NXOpen
