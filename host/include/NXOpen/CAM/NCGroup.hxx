// A group of a setup's tree: a program, a tool, a geometry or a machining method, or a tree's root.
#pragma once

#include <vector>

#include "NXOpen/CAM/CAMObject.hxx"

namespace NXOpen {
namespace CAM {

class NCGroup : public CAMObject {
public:
    // The group's members in the order the navigator shows them: groups of its own tree and the
    // operations that are members of it.
    std::vector<CAMObject*> GetMembers() const;

    // Host side.
    explicit NCGroup(CAMSetup& setup) : CAMObject(setup) {}
};

}  // namespace CAM
}  // namespace NXOpen
