// A body of a component's part as it shows in the assembly: the occurrence a user picks when
// selecting a body inside a component. One object per component and body for the session.
#pragma once

#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/NXObject.hxx"

namespace nxhost {

class BodyOccurrence : public NXOpen::NXObject {
public:
    BodyOccurrence(tag_t component, tag_t body) : component_(component), body_(body) {}
    tag_t component() const { return component_; }
    // The body of the component's part it stands for (its prototype).
    tag_t body() const { return body_; }

private:
    tag_t component_;
    tag_t body_;
};

// The occurrence of the body in the component (made on first use).
BodyOccurrence& bodyOccurrence(NXOpen::Assemblies::Component& component, tag_t body);

}  // namespace nxhost
