// A set of display changes (colour, translucency, line width) applied to objects at once. Made by
// the session's display manager; the caller deletes it.
#pragma once

#include <optional>
#include <vector>

#include "NXOpen/DisplayableObject.hxx"

namespace NXOpen {

class DisplayModification {
public:
    DisplayModification() = default;
    DisplayModification(const DisplayModification&) = delete;
    DisplayModification& operator=(const DisplayModification&) = delete;

    // On, a body's change reaches all its faces too; off, only the body itself.
    void SetApplyToAllFaces(bool apply) { applyToAllFaces_ = apply; }
    // The stand-in's objects all belong to the part that holds them, so this changes nothing here.
    void SetApplyToOwningParts(bool apply) { applyToOwningParts_ = apply; }
    void SetNewColor(int color) { color_ = color; }
    void SetNewTranslucency(int translucency) { translucency_ = translucency; }
    void SetNewWidth(DisplayableObject::ObjectWidth width) { width_ = width; }

    // Gives the objects the changes set; what was not set stays as it is. Every object and value is
    // checked first, so a refusal (NXException) changes no object.
    void Apply(const std::vector<DisplayableObject*>& objects);

private:
    bool applyToAllFaces_ = false;
    bool applyToOwningParts_ = false;
    std::optional<int> color_;
    std::optional<int> translucency_;
    std::optional<DisplayableObject::ObjectWidth> width_;
};

class DisplayManager {
public:
    DisplayModification* NewDisplayModification();
};

}  // namespace NXOpen
