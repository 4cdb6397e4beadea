#include "toolkit/modelling/zentrikToolKits_createSlot.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "NXOpen/Axis.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/CurveCollection.hxx"
#include "NXOpen/Direction.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/Expression.hxx"
#include "NXOpen/Features/CylinderBuilder.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/MeasureManager.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/PointCollection.hxx"
#include "NXOpen/Scalar.hxx"
#include "NXOpen/ScRuleFactory.hxx"
#include "common/DialogFrame.hpp"
#include "common/InstallPaths.hpp"
#include "common/OwnedBuilder.hpp"
#include "common/TextSplitting.hpp"
#include "common/UfSession.hpp"
#include "toolkit/modelling/UfList.hpp"
#include "uf/uf.h"
#include "uf/uf_modl.h"
#include "uf/uf_ui.h"
#include "uf/uf_vec.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikToolKits_createSlot::theSession = nullptr;
UI* zentrikToolKits_createSlot::theUI = nullptr;

namespace {

constexpr const char* kNoWallMessage = "没有找到合适的竖直面，请重新核定您的输入.";
constexpr const char* kNoCornerMessage = "没有找到合适的竖直边，请重新核定您的输入.";
constexpr const char* kDiameterNotPositiveMessage = "直径必须大于零，请重新核定您的输入.";
constexpr const char* kSetName = "ZENTrik_SlotFeature";

// A block from UF_allocate_memory, given back with UF_free however the code leaves.
struct HostFree {
    void operator()(void* block) const { UF_free(block); }
};

// A corner edge runs between two distinct end points.
bool isOpenEdge(tag_t edge, double tolerance) {
    double start[3] = {}, end[3] = {};
    int vertices = 0;
    if (UF_MODL_ask_edge_verts(edge, start, end, &vertices) != 0 || vertices != 2) return false;
    int same = 0;
    UF_VEC3_is_equal(start, end, tolerance, &same);
    return same == 0;
}

// The corner edges around the ring of neighbours: the edges each neighbour shares with the next
// one, and the last with the first, each edge once (two neighbours meet twice around the ring).
// Nothing when two neighbours in turn share no edge or a shared edge is closed: the whole ring is
// read before any cylinder is made, so a refused face changes nothing.
std::optional<std::vector<tag_t>> ringCornerEdges(const std::vector<tag_t>& faces, double tolerance) {
    std::vector<tag_t> edges;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        zentrik::UfList shared;
        if (UF_MODL_ask_shared_edges(faces[i], faces[(i + 1) % faces.size()], shared.out()) != 0 || shared.items().empty())
            return std::nullopt;
        for (tag_t edge : shared.items()) {
            if (!isOpenEdge(edge, tolerance)) return std::nullopt;
            if (std::find(edges.begin(), edges.end(), edge) == edges.end()) edges.push_back(edge);
        }
    }
    return edges;
}

// The text of a number that reads back as the same number.
std::string exactText(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::setprecision(std::numeric_limits<double>::max_digits10) << value;
    return text.str();
}

// Sets the relief up on the edge itself, as it will stand (its axis from the edge's end towards its
// start, its height the edge's length), and lets the host check it: a relief the host would refuse,
// one reaching out of the modelling range, throws the host's reason here, before any edge copy,
// point or measurement of it is made. Nothing made here stays in the part.
void tryRelief(Part& part, Features::CylinderBuilder& builder, const Edge& corner, double diameter) {
    Point3d start, end;
    corner.GetVertices(&start, &end);
    Direction* along = part.Directions()->CreateDirection(end, Vector3d(start.X - end.X, start.Y - end.Y, start.Z - end.Z),
                                                         SmartObject::UpdateOptionWithinModeling);
    builder.SetAxis(part.Axes()->CreateAxis(nullptr, along, SmartObject::UpdateOptionWithinModeling));
    builder.Diameter()->SetRightHandSide(zentrik::doubleToString(diameter));
    builder.Height()->SetRightHandSide(exactText(corner.GetLength()));
    builder.Validate();
}

}  // namespace

zentrikToolKits_createSlot::zentrikToolKits_createSlot() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolKits_createSlot.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_createSlot::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_createSlot::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_createSlot::update_cb));
    theDialog->AddFilterHandler(make_callback(this, &zentrikToolKits_createSlot::filter_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_createSlot::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_createSlot::dialogShown_cb));
}

zentrikToolKits_createSlot::~zentrikToolKits_createSlot() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolKits_createSlot::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolKits_createSlot::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group0 = lookup.find<Group>("group0", "Group");
        labelLegend = lookup.find<Label>("labelLegend", "Label");
        groupSetting = lookup.find<Group>("groupSetting", "Group");
        face_select = lookup.find<FaceCollector>("face_select", "FaceCollector");
        radius_dimValue = lookup.find<RadiusDimension>("radius_dimValue", "RadiusDimension");
        lookup.reportMissing();
        std::string picture;
        zentrik::joinPath(zentrik::getConfigurationsDir().GetLocaleText(), "createSlot.bmp", picture);
        labelLegend->SetBitmap(picture);
    });
}

void zentrikToolKits_createSlot::dialogShown_cb() {}

int zentrikToolKits_createSlot::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        zentrik::UfSession ufSession;
        const std::vector<TaggedObject*> selected = zentrik::requireBlock(face_select, "face_select").GetSelectedObjects();
        if (selected.empty()) {
            uc1601(kNoWallMessage, 1);
            return 1;
        }
        const double diameter = zentrik::requireBlock(radius_dimValue, "radius_dimValue").Value();
        if (!(diameter > 0.0) || !std::isfinite(diameter)) {
            uc1601(kDiameterNotPositiveMessage, 1);
            return 1;
        }

        zentrik::UfList adjacent;
        if (UF_MODL_ask_adjac_faces(selected.front()->Tag(), adjacent.out()) != 0 || adjacent.items().empty()) {
            uc1601(kNoWallMessage, 1);
            return 1;
        }
        double tolerance = 0.0;
        UF_MODL_ask_distance_tolerance(&tolerance);
        const std::optional<std::vector<tag_t>> edges = ringCornerEdges(adjacent.items(), tolerance);
        if (!edges) {
            uc1601(kNoCornerMessage, 1);
            return 1;
        }

        std::vector<tag_t> features;
        for (tag_t edge : *edges) {
            unsigned int feature = NULL_TAG;
            if (createCylinder(edge, diameter, &feature) == 0) features.push_back(feature);
        }
        if (features.empty()) {
            theUI->NXMessageBox()->Show("Block Styler", NXMessageBox::DialogTypeError, "创建特征组失败!");
            return 1;
        }
        int error = 0;
        std::unique_ptr<void, HostFree> array(UF_allocate_memory(static_cast<unsigned int>(features.size() * sizeof(tag_t)), &error));
        if (error != 0 || array == nullptr) throw std::runtime_error("The host gave no memory for the slot features");
        std::memcpy(array.get(), features.data(), features.size() * sizeof(tag_t));
        tag_t set = NULL_TAG;
        if (UF_MODL_create_set_of_feature(kSetName, static_cast<tag_t*>(array.get()), static_cast<int>(features.size()), 1, &set) != 0) {
            theUI->NXMessageBox()->Show("Block Styler", NXMessageBox::DialogTypeError, "创建特征组失败!");
            return 1;
        }
        return 0;
    });
}

int zentrikToolKits_createSlot::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

int zentrikToolKits_createSlot::update_cb(UIBlock* /*block*/) { return 0; }

int zentrikToolKits_createSlot::filter_cb(UIBlock* /*block*/, TaggedObject* /*selectObject*/) { return 1; }

PropertyList* zentrikToolKits_createSlot::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

int zentrikToolKits_createSlot::createCylinder(unsigned int edge, double diameter, unsigned int* feature) {
    try {
        Part* workPart = theSession->Parts()->Work();
        auto* corner = dynamic_cast<Edge*>(NXObjectManager::Get(edge));
        if (corner == nullptr) throw std::runtime_error("The corner is not an edge");
        zentrik::OwnedBuilder<Features::CylinderBuilder> builder(workPart->Features()->CreateCylinderBuilder(nullptr));
        builder->BooleanOption()->SetType(Features::Feature::BooleanTypeSubtract);
        builder->BooleanOption()->SetTargetBodies({corner->GetBody()});
        tryRelief(*workPart, *builder, *corner, diameter);

        // The axis runs along two copies of the edge, from its end towards its start.
        Curve* first = workPart->Curves()->CreateExtractXform(corner, SmartObject::UpdateOptionWithinModeling, false);
        Curve* second = workPart->Curves()->CreateExtractXform(corner, SmartObject::UpdateOptionWithinModeling, false);
        Scalar* atEnd = workPart->Scalars()->CreateScalar(1.0, Scalar::DimensionalityTypeNone, SmartObject::UpdateOptionWithinModeling);
        Point* end = workPart->Points()->CreatePoint(first, atEnd, SmartObject::UpdateOptionWithinModeling);
        Scalar* atStart = workPart->Scalars()->CreateScalar(0.0, Scalar::DimensionalityTypeNone, SmartObject::UpdateOptionWithinModeling);
        Point* start = workPart->Points()->CreatePoint(second, atStart, SmartObject::UpdateOptionWithinModeling);
        Direction* direction = workPart->Directions()->CreateDirection(end, start, SmartObject::UpdateOptionWithinModeling);
        Axis* axis = workPart->Axes()->CreateAxis(nullptr, direction, SmartObject::UpdateOptionWithinModeling);
        builder->SetAxis(axis);
        axis->SetPoint(nullptr);
        axis->Evaluate();

        builder->Diameter()->SetRightHandSide(zentrik::doubleToString(diameter));

        // The height is the measured length of the edge chain, kept as a measurement expression.
        EdgeTangentRule* chain = workPart->ScRuleFactory()->CreateRuleEdgeTangent(second, nullptr, true, 0.05, false, false);
        zentrik::OwnedBuilder<MeasureDistanceBuilder> measure(workPart->MeasureManager()->CreateMeasureDistanceBuilder(nullptr));
        measure->LengthCollector()->ReplaceRules({chain}, false);
        MeasureLength* length = workPart->MeasureManager()->NewLength(builder->Height()->Units(), measure->LengthCollector());
        Expression* measured = length->CreateMeasureExpression();
        builder->Height()->SetRightHandSide(measured->Name());

        NXObject* made = builder->Commit();
        if (made == nullptr) throw std::runtime_error("The cylinder was not made");
        *feature = made->Tag();
        return 0;
    } catch (const std::exception& error) {
        zentrik::showBlockStylerError(theUI, error);
        return 1;
    }
}
