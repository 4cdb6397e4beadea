// One component as its assembly part holds it: what the part file stores for it.
#pragma once

#include <string>

#include "NXOpen/MathTypes.hxx"
#include "uf/uf_defs.h"

namespace nxhost {

struct ComponentDefinition {
    int id = 0;                     // unique in its part for the session, from 1
    std::string name;
    std::string path;               // absolute, normalised path of the component's part file
    bool namedAbsolute = false;     // the file names the part by its absolute path, not relative to its own folder
    std::string referenceSet;
    int layer = -1;
    NXOpen::Point3d origin;
    NXOpen::Matrix3x3 orientation;
    mutable tag_t prototype = NULL_TAG;  // the loaded part; NULL_TAG until it is loaded
};

}  // namespace nxhost
