// Extracting faces: the kernel makes every sheet first; only when all succeeded does the model
// change, so a face that cannot be converted leaves the part as it was.
#include "NXOpen/Features/ExtractFaceBuilder.hxx"

#include <string>
#include <vector>

#include <TopoDS.hxx>

#include "NXOpen/Features/FeatureCollection.hxx"
#include "core/Tags.hxx"
#include "geometry/kernel/SheetFaces.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen::Features {

void ExtractFaceBuilder::SetParentPart(ParentPartType parent) {
    if (parent != ParentPartTypeWorkPart) nxhost::refuseModel("Faces are extracted from the work part only");
}

void ExtractFaceBuilder::SetType(ExtractType type) {
    if (type != ExtractTypeFace) nxhost::refuseModel("Extract type " + std::to_string(static_cast<int>(type)) + " is not offered");
}

void ExtractFaceBuilder::SetSurfaceType(SurfaceType type) {
    if (type != SurfaceTypeSameAsOriginal && type != SurfaceTypeGeneralBSurface)
        nxhost::refuseModel("Extract surface type " + std::to_string(static_cast<int>(type)) + " is not offered");
    surfaceType_ = type;
}

NXObject* ExtractFaceBuilder::Commit() {
    if (nxhost::commitFault("ExtractFaceBuilder::Commit")) return nullptr;
    nxhost::ModelSection& model = nxhost::modelOfPart(part_);
    std::vector<nxhost::FaceObject*> faces;
    for (DisplayableObject* object : objects_.GetArray()) {
        auto* face = dynamic_cast<nxhost::FaceObject*>(object);
        if (face == nullptr) nxhost::refuseModel("Only faces can be extracted, not object " + std::to_string(object->Tag()));
        if (&face->model() != &model) nxhost::refuseModel("Face " + std::to_string(face->Tag()) + " is in another part");
        faces.push_back(face);
    }
    if (faces.empty()) nxhost::refuseModel("There is no face to extract");

    std::vector<TopoDS_Face> sheets;
    try {
        for (nxhost::FaceObject* face : faces) {
            const TopoDS_Face shape = TopoDS::Face(face->shape());
            sheets.push_back(surfaceType_ == SurfaceTypeGeneralBSurface ? nxhost::bsplineFace(shape) : nxhost::copiedFace(shape));
        }
    } catch (const std::runtime_error& error) {
        nxhost::refuseModel(error.what());
    }

    std::vector<tag_t> bodies;
    for (const TopoDS_Face& sheet : sheets) bodies.push_back(model.addBody(sheet).Tag());
    Feature& feature = model.addFeature("EXTRACT_FACE", bodies, {{"surfaceType", static_cast<int>(surfaceType_)}});
    if (hideOriginal_)
        for (nxhost::FaceObject* face : faces) face->Blank();
    committed_ = feature.Tag();
    return &feature;
}

std::vector<NXObject*> ExtractFaceBuilder::GetCommittedObjects() const {
    if (auto* feature = nxhost::findTagAs<NXObject>(committed_)) return {feature};
    return {};
}

ExtractFaceBuilder* FeatureCollection::CreateExtractFaceBuilder(Feature* extract) {
    nxhost::faultPoint("FeatureCollection::CreateExtractFaceBuilder");
    if (extract != nullptr) nxhost::refuseModel("Editing an extract feature is not offered");
    return new ExtractFaceBuilder(model_.part().Tag());
}

}  // namespace NXOpen::Features
