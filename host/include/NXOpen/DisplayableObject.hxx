// An object the graphics window shows: it has a colour, a layer and can be highlighted.
#pragma once

#include "NXOpen/IFitTo.hxx"
#include "NXOpen/NXObject.hxx"

namespace NXOpen {

class DisplayableObject : public NXObject, public IFitTo {
public:
    // Line widths by the host's width codes: 0 thin, 1 normal, 2 thick, and the fixed widths 5 to
    // 13 (0.13 mm up to 2.0 mm).
    enum ObjectWidth {
        ObjectWidthThin = 0,
        ObjectWidthNormal = 1,
        ObjectWidthThick = 2,
        ObjectWidthOne = 5,
        ObjectWidthTwo = 6,
        ObjectWidthThree = 7,
        ObjectWidthFour = 8,
        ObjectWidthFive = 9,
        ObjectWidthSix = 10,
        ObjectWidthSeven = 11,
        ObjectWidthEight = 12,
        ObjectWidthNine = 13,
    };

    // An index of the host's palette, 1 to 216.
    int Color() const { return color_; }
    // Throws NXException for a colour outside the palette. A body passes its colour on to its faces
    // and edges.
    virtual void SetColor(int color);
    // 1 to 256.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    // 0 (opaque) to 100 (invisible). Throws NXException outside that range.
    int Translucency() const { return translucency_; }
    void SetTranslucency(int translucency);
    ObjectWidth LineWidth() const { return width_; }
    // Throws NXException for a code that names no width.
    void SetLineWidth(ObjectWidth width);
    // A blanked (hidden) object stays in the part but is not shown.
    void Blank() { blanked_ = true; }
    void Unblank() { blanked_ = false; }
    bool IsBlanked() const { return blanked_; }
    void Highlight() { highlighted_ = true; }
    void Unhighlight() { highlighted_ = false; }

    // Host side.
    bool IsHighlighted() const { return highlighted_; }

protected:
    explicit DisplayableObject(int color) : color_(color) {}

private:
    int color_;
    int layer_ = 1;
    int translucency_ = 0;
    ObjectWidth width_ = ObjectWidthNormal;
    bool highlighted_ = false;
    bool blanked_ = false;
};

}  // namespace NXOpen
