// An object the graphics window shows: it has a colour, a layer and can be highlighted.
#pragma once

#include "NXOpen/IFitTo.hxx"
#include "NXOpen/NXObject.hxx"

namespace NXOpen {

class DisplayableObject : public NXObject, public IFitTo {
public:
    // An index of the host's palette, 1 to 216.
    int Color() const { return color_; }
    // Throws NXException for a colour outside the palette. A body passes its colour on to its faces
    // and edges.
    virtual void SetColor(int color);
    // 1 to 256.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void Highlight() { highlighted_ = true; }
    void Unhighlight() { highlighted_ = false; }

    // Host side.
    bool IsHighlighted() const { return highlighted_; }

protected:
    explicit DisplayableObject(int color) : color_(color) {}

private:
    int color_;
    int layer_ = 1;
    bool highlighted_ = false;
};

}  // namespace NXOpen
