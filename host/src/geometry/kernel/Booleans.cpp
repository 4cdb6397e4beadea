/*
 * Runs a unite, subtract or intersect on the kernel and splits the result into bodies, keeping the
 * kernel's history alongside. runBoolean builds the operation chosen by makeOperation, gives it
 * targets and tools as kernel lists, builds it and merges coplanar leftovers. It then sorts the
 * result into solids or, when there are none, shells and free faces. Every kernel failure leaves
 * as std::runtime_error.
 */
#include "geometry/kernel/Booleans.hxx"

#include <memory>
#include <stdexcept>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

namespace nxhost {

namespace {
// Copies each shape into a kernel list, keeping their order.
TopTools_ListOfShape listOf(const std::vector<TopoDS_Shape>& shapes) {
    TopTools_ListOfShape list;
    for (const TopoDS_Shape& shape : shapes) list.Append(shape);
    return list;
}

// Each kind maps to one operation class; the unique_ptr owns it for the length of runBoolean.
std::unique_ptr<BRepAlgoAPI_BooleanOperation> makeOperation(BooleanKind kind) {
    switch (kind) {
        case BooleanKind::Unite: return std::make_unique<BRepAlgoAPI_Fuse>();
        case BooleanKind::Subtract: return std::make_unique<BRepAlgoAPI_Cut>();
        case BooleanKind::Intersect: return std::make_unique<BRepAlgoAPI_Common>();
    }
    // Reached only for a value outside the three enumerators.
    throw std::logic_error("unknown boolean");
}

// The bodies of a result: its solids; without solids, its shells, then its free faces.
std::vector<TopoDS_Shape> bodiesOf(const TopoDS_Shape& result) {
    std::vector<TopoDS_Shape> bodies;
    // Any solid in the result means no shells or faces are returned, even loose ones.
    for (TopExp_Explorer solids(result, TopAbs_SOLID); solids.More(); solids.Next()) bodies.push_back(solids.Current());
    if (!bodies.empty()) return bodies;
    for (TopExp_Explorer shells(result, TopAbs_SHELL); shells.More(); shells.Next()) bodies.push_back(shells.Current());
    // The third argument skips faces lying inside shells, so a face already returned with its
    // shell is not returned again.
    for (TopExp_Explorer faces(result, TopAbs_FACE, TopAbs_SHELL); faces.More(); faces.Next()) bodies.push_back(faces.Current());
    return bodies;
}
}  // namespace

BooleanOutcome runBoolean(BooleanKind kind, const std::vector<TopoDS_Shape>& targets, const std::vector<TopoDS_Shape>& tools,
                          double fuzzy) {
    try {
        std::unique_ptr<BRepAlgoAPI_BooleanOperation> operation = makeOperation(kind);
        operation->SetArguments(listOf(targets));
        operation->SetTools(listOf(tools));
        // A fuzzy value at or below Precision::Confusion() leaves the kernel's default tolerance
        // in place.
        if (fuzzy > Precision::Confusion()) operation->SetFuzzyValue(fuzzy);
        // Non-destructive mode leaves the argument shapes unmodified.
        operation->SetNonDestructive(Standard_True);
        operation->Build();
        // Checked before SimplifyResult and Shape(), which need a finished result.
        if (!operation->IsDone() || operation->HasErrors()) throw std::runtime_error("the kernel could not compute the boolean");
        operation->SimplifyResult();
        BooleanOutcome outcome;
        outcome.bodies = bodiesOf(operation->Shape());
        outcome.history = operation->History();
        // A null history is replaced by an empty one, so callers can query it without a null
        // check.
        if (outcome.history.IsNull()) outcome.history = new BRepTools_History();
        return outcome;
    } catch (const Standard_Failure& failure) {
        // Kernel exceptions become std::runtime_error carrying the kernel's message.
        throw std::runtime_error(std::string("the kernel could not compute the boolean (") + failure.GetMessageString() + ")");
    }
}

}  // namespace nxhost
