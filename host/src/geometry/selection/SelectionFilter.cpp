/*
 * Decides whether a selection block takes an object by asking three things in a fixed order: the
 * kind of object the block type holds, then the mask filter stored in its "SelectionFilter"
 * property, then the dialog's filter callback. The first check that fails gives the refusal text,
 * and later checks are not run. The file also turns mask triples into their
 * "type,subtype,solid-body subtype" texts and back, and finds a representative point on an object.
 */
#include "geometry/selection/SelectionFilter.hxx"

#include <charconv>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <TopoDS_Vertex.hxx>

#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/BodyCollector.hxx"
#include "NXOpen/BlockStyler/CurveCollector.hxx"
#include "NXOpen/BlockStyler/FaceCollector.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/CoordinateSystemBlock.hxx"
#include "NXOpen/NXException.hxx"
#include "drafting/DimensionRecord.hxx"
#include "geometry/kernel/ExactBox.hxx"
#include "geometry/kernel/Frames.hxx"
#include "geometry/kernel/ShapeDistance.hxx"
#include "geometry/model/ObjectTypes.hxx"
#include "geometry/model/ShapeSource.hxx"
#include "nxhost/HostEvents.hxx"
#include "ui/BlockState.hxx"

namespace nxhost {

namespace {
// The kind of object a block type holds; null when it takes every kind a selection offers.
const char* kindTaken(const NXOpen::BlockStyler::SelectionBlock& block, const NXOpen::TaggedObject& object, bool& takes) {
    // The collector types are tested in order. Any other selection block, such as SelectObject,
    // falls through to the last case.
    const ObjectKind kind = kindOf(object);
    if (dynamic_cast<const NXOpen::BlockStyler::BodyCollector*>(&block)) {
        takes = kind == ObjectKind::Body;
        return "bodies";
    }
    if (dynamic_cast<const NXOpen::BlockStyler::FaceCollector*>(&block)) {
        takes = kind == ObjectKind::Face;
        return "faces";
    }
    if (dynamic_cast<const NXOpen::BlockStyler::CurveCollector*>(&block)) {
        // Unlike the selection manager's curve type, a curve collector also takes edges.
        takes = isCurveKind(kind) || kind == ObjectKind::Edge;
        return "curves and edges";
    }
    if (dynamic_cast<const NXOpen::BlockStyler::SpecifyCSYS*>(&block)) {
        takes = kind == ObjectKind::CoordinateSystem;
        return "coordinate systems";
    }
    // A generic block takes any object that has a type code, which is the same test maskRefusal
    // uses for prompts.
    takes = typeCodeOf(object).has_value();
    return "objects that can be selected";
}
}  // namespace

// For example, MaskTriple(5, 2, 0) becomes "5,2,0"; parseMask reads that text back to the same
// triple.
std::string maskText(const NXOpen::Selection::MaskTriple& mask) {
    return std::to_string(mask.Type) + "," + std::to_string(mask.Subtype) + "," + std::to_string(mask.SolidBodySubtype);
}

// Takes exactly three integers separated by commas, with no spaces and nothing after them. "1,2"
// fails on the second value because it reaches the end without a comma. "1,2,3x" fails because
// text is left over. " 1,2,3" fails because from_chars does not skip spaces. A value too large for
// int fails with result_out_of_range.
NXOpen::Selection::MaskTriple parseMask(const std::string& text) {
    int values[3] = {0, 0, 0};
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        auto parsed = std::from_chars(cursor, end, values[i]);
        const bool last = i == 2;
        if (parsed.ec != std::errc() || (last ? parsed.ptr != end : (parsed.ptr == end || *parsed.ptr != ',')))
            throw NXOpen::NXException(kPropertyError, "\"" + text + "\" is not a selection mask type,subtype,solid-body subtype");
        cursor = parsed.ptr + (last ? 0 : 1);
    }
    return NXOpen::Selection::MaskTriple(values[0], values[1], values[2]);
}

std::vector<std::string> selectionFilterTexts(NXOpen::Selection::SelectionAction action,
                                              const std::vector<NXOpen::Selection::MaskTriple>& masks) {
    std::vector<std::string> texts;
    switch (action) {
        case NXOpen::Selection::SelectionActionEnableAll: break;
        case NXOpen::Selection::SelectionActionClearAndEnableSpecific:
            // Clear-and-enable-specific with no masks gives an empty list, which selectionRefusal
            // treats the same as enable-all: every object is admitted.
            for (const NXOpen::Selection::MaskTriple& mask : masks) texts.push_back(maskText(mask));
            break;
        default:
            throw NXOpen::NXException(kPropertyError, "Selection action " + std::to_string(static_cast<int>(action)) +
                                                          " is not offered by this host");
    }
    return texts;
}

std::optional<std::string> selectionRefusal(NXOpen::BlockStyler::SelectionBlock& block, NXOpen::TaggedObject& object,
                                            NXOpen::BlockStyler::BlockDialog* dialog) {
    bool takes = false;
    const char* taken = kindTaken(block, object, takes);
    if (!takes) return std::string("the block takes ") + taken + " only";
    // Each stored text is parsed at the time of the check, so a malformed text throws NXException
    // from parseMask. Once a mask admits the object, the short-circuit stops later texts from
    // being parsed.
    const auto& masks = block.State().get<std::vector<std::string>>("SelectionFilter");
    if (!masks.empty()) {
        bool admitted = false;
        for (const std::string& mask : masks) admitted = admitted || maskAdmits(parseMask(mask), object);
        if (!admitted) return std::string("the block's selection filter does not admit it");
    }
    // With no dialog, such as a call that has none to pass, the callback step is skipped and the
    // object is taken.
    if (dialog == nullptr) return std::nullopt;
    try {
        if (!dialog->Accepts(&block, &object)) return std::string("the dialog's filter callback rejected it");
    } catch (const std::exception& e) {
        recordEvent({EventKind::MessageBox, "Block UI Styler",
                     "The filter callback of " + dialog->LayoutName() + " failed: " + e.what(), 0});
        return std::string("the dialog's filter callback failed");
    } catch (...) {
        recordEvent({EventKind::MessageBox, "Block UI Styler",
                     "The filter callback of " + dialog->LayoutName() + " failed: unknown exception", 0});
        return std::string("the dialog's filter callback failed");
    }
    return std::nullopt;
}

// A dimension gives its record's origin without any geometry. For other objects, the middle of the
// exact box is projected onto the shape: for a cylindrical face the middle lies on the axis, and
// the point returned is the face point nearest to it. Objects with no shape source, or whose shape
// fails, give 0,0,0.
NXOpen::Point3d pointOnObject(const NXOpen::TaggedObject& object) {
    if (const auto* dimension = dynamic_cast<const NXOpen::Annotations::Dimension*>(&object)) {
        const auto& origin = dimension->Record().origin;
        return NXOpen::Point3d(origin[0], origin[1], origin[2]);
    }
    const ShapeSource* source = shapeSourceOf(&object);
    if (source == nullptr) return NXOpen::Point3d();
    try {
        const TopoDS_Shape shape = source->shape();
        const ExactBox box = exactBox(shape);
        const gp_Pnt middle((box.min.XYZ() + box.max.XYZ()) / 2.0);
        return toPoint3d(minimumDistance(shape, BRepBuilderAPI_MakeVertex(middle).Vertex()).onFirst);
    } catch (const std::exception&) {
        return NXOpen::Point3d();
    }
}

}  // namespace nxhost
