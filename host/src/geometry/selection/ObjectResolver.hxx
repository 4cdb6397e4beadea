// The objects a scripted user names: by name ("Body1"), by kind and index in the work part
// ("body:0", "face:3", "arc:1"), or by a point as a user clicks it ("face@50,25,20", "edge@0,0,10",
// "body@5,5,5": the object of that kind the point lies on, a body also when the point lies inside;
// "dimension@120,80,0": the dimension whose text stands there), and a body inside a component as
// its occurrence ("gear/body:0", "component:1/body:0").
#pragma once

#include <string>
#include <vector>

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/TaggedObject.hxx"

namespace nxhost {

struct ObjectPick {
    NXOpen::TaggedObject* object;
    bool byName;              // named by its name: the host counts that as a selection by name
    NXOpen::Point3d point;    // where it was picked, or a point on it
};

// Throws std::runtime_error with the reason the word names no single object.
ObjectPick resolveObject(const std::string& word);

// The kinds a word can name: "body", "face", "edge", "vertex", "curve", "line", "arc", "ellipse",
// "parabola", "hyperbola", "spline", "point", "feature", "dimension", "component" (the components of
// the work part's tree, each before its children; also found by name), "csys" (coordinate systems
// other than the WCS).
const std::vector<std::string>& pickKinds();

}  // namespace nxhost
