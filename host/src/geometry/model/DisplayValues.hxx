// The checks of the display values every displayable object takes; each throws NXOpen::NXException
// for a value the host has no meaning for.
#pragma once

#include "NXOpen/DisplayableObject.hxx"

namespace nxhost {

constexpr int kLayerCount = 256;

void checkColor(int color);
// 1 to 256.
void checkLayer(int layer);
void checkTranslucency(int translucency);
void checkLineWidth(NXOpen::DisplayableObject::ObjectWidth width);

}  // namespace nxhost
