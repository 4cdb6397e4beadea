#include "geometry/kernel/ShapeCheck.hxx"

#include <set>
#include <sstream>

#include <BRepCheck.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

namespace nxhost {

namespace {
struct Kind {
    TopAbs_ShapeEnum type;
    const char* name;
};

constexpr Kind kKinds[] = {{TopAbs_SOLID, "solid"}, {TopAbs_SHELL, "shell"}, {TopAbs_FACE, "face"},
                           {TopAbs_WIRE, "wire"},   {TopAbs_EDGE, "edge"},   {TopAbs_VERTEX, "vertex"}};

std::string statusName(BRepCheck_Status status) {
    std::ostringstream out;
    BRepCheck::Print(status, out);
    std::string name = out.str();
    while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
    return name;
}

void addStatuses(const BRepCheck_ListOfStatus& statuses, std::set<std::string>& names) {
    for (const BRepCheck_Status status : statuses)
        if (status != BRepCheck_NoError) names.insert(statusName(status));
}

// What the analyzer recorded on the sub-shape itself and in each shape that holds it.
std::set<std::string> statusesOf(const BRepCheck_Analyzer& analyzer, const TopoDS_Shape& shape) {
    std::set<std::string> names;
    const Handle(BRepCheck_Result)& result = analyzer.Result(shape);
    if (result.IsNull()) return names;
    addStatuses(result->Status(), names);
    for (result->InitContextIterator(); result->MoreShapeInContext(); result->NextShapeInContext())
        addStatuses(result->StatusOnShape(), names);
    return names;
}

void analyse(const TopoDS_Shape& shape, std::vector<std::string>& findings) {
    const BRepCheck_Analyzer analyzer(shape);
    if (analyzer.IsValid()) return;
    for (const Kind& kind : kKinds) {
        TopTools_IndexedMapOfShape parts;
        TopExp::MapShapes(shape, kind.type, parts);
        for (int i = 1; i <= parts.Extent(); ++i) {
            const std::set<std::string> names = statusesOf(analyzer, parts(i));
            if (names.empty()) continue;
            std::string finding = std::string(kind.name) + " " + std::to_string(i - 1) + ":";
            for (const std::string& name : names) finding += " " + name;
            findings.push_back(finding);
        }
    }
    if (findings.empty()) findings.push_back("the kernel's analysis finds the shape invalid");
}

void checkSolids(const TopoDS_Shape& shape, std::vector<std::string>& findings) {
    TopTools_IndexedMapOfShape solids;
    TopExp::MapShapes(shape, TopAbs_SOLID, solids);
    for (int i = 1; i <= solids.Extent(); ++i) {
        const std::string solid = "solid " + std::to_string(i - 1);
        GProp_GProps properties;
        BRepGProp::VolumeProperties(solids(i), properties);
        if (!(properties.Mass() > 0.0)) {
            std::ostringstream volume;
            volume << properties.Mass();
            findings.push_back(solid + ": its volume " + volume.str() + " is not positive");
        }
        TopTools_IndexedMapOfShape shells;
        TopExp::MapShapes(solids(i), TopAbs_SHELL, shells);
        if (shells.Extent() == 0) findings.push_back(solid + ": it has no shell");
        for (int s = 1; s <= shells.Extent(); ++s)
            if (!BRep_Tool::IsClosed(shells(s))) findings.push_back(solid + ": its shell " + std::to_string(s - 1) + " is not closed");
    }
}
}  // namespace

std::vector<std::string> shapeFindings(const TopoDS_Shape& shape) {
    std::vector<std::string> findings;
    if (shape.IsNull()) return {"the body has no shape"};
    try {
        analyse(shape, findings);
        checkSolids(shape, findings);
    } catch (const Standard_Failure& failure) {
        findings.push_back(std::string("the kernel's analysis failed (") + failure.GetMessageString() + ")");
    }
    return findings;
}

}  // namespace nxhost
