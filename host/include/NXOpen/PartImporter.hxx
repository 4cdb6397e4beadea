// Imports the bodies, curves and points of a part file into a part: scaled, turned into the
// destination orientation, then moved to the destination point, as new objects with new tags.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/Builder.hxx"
#include "NXOpen/MathTypes.hxx"
#include "NXOpen/NXString.hxx"

namespace NXOpen {

class CoordinateSystem;
class NXMatrix;

class PartImporter : public Builder {
public:
    // Host codes: 0 the imported objects go to the work layer, 1 they keep their original layers.
    enum LayerOptionType { LayerOptionTypeWork = 0, LayerOptionTypeOriginal = 1 };
    // Host codes: 0 orient by the destination matrix (the WCS's), 1 by a specified coordinate system.
    enum DestinationCoordinateSystemSpecificationType {
        DestinationCoordinateSystemSpecificationTypeWork = 0,
        DestinationCoordinateSystemSpecificationTypeSpecified = 1,
    };

    NXString FileName() const { return NXString(fileName_); }
    void SetFileName(const NXString& fileName) { fileName_ = fileName.str(); }
    double Scale() const { return scale_; }
    void SetScale(double scale) { scale_ = scale; }
    // Gathers the imported objects in a group named after the file.
    bool CreateNamedGroup() const { return createNamedGroup_; }
    void SetCreateNamedGroup(bool create) { createNamedGroup_ = create; }
    bool ImportViews() const { return importViews_; }
    void SetImportViews(bool import) { importViews_ = import; }
    bool ImportCamObjects() const { return importCamObjects_; }
    void SetImportCamObjects(bool import) { importCamObjects_ = import; }
    LayerOptionType LayerOption() const { return layerOption_; }
    void SetLayerOption(LayerOptionType option) { layerOption_ = option; }
    DestinationCoordinateSystemSpecificationType DestinationCoordinateSystemSpecification() const { return specification_; }
    void SetDestinationCoordinateSystemSpecification(DestinationCoordinateSystemSpecificationType specification) {
        specification_ = specification;
    }
    NXMatrix* DestinationCoordinateSystem() const;
    void SetDestinationCoordinateSystem(NXMatrix* matrix);
    CoordinateSystem* SpecifiedCoordinateSystem() const;
    void SetSpecifiedCoordinateSystem(CoordinateSystem* csys);
    Point3d DestinationPoint() const { return destinationPoint_; }
    void SetDestinationPoint(const Point3d& point) { destinationPoint_ = point; }

    // Reads the file and adds its objects to the part; returns the named group when one was made,
    // else null. Throws NXException when a setting is missing or refused or the file cannot be
    // read as a part; then nothing changed.
    NXObject* Commit() override;
    std::vector<NXObject*> GetCommittedObjects() const override;

    // Host side: made by the part's import manager.
    explicit PartImporter(tag_t part) : part_(part) {}

private:
    tag_t part_;
    std::string fileName_;
    double scale_ = 1.0;
    bool createNamedGroup_ = false;
    bool importViews_ = false;
    bool importCamObjects_ = false;
    LayerOptionType layerOption_ = LayerOptionTypeWork;
    DestinationCoordinateSystemSpecificationType specification_ = DestinationCoordinateSystemSpecificationTypeWork;
    tag_t destinationMatrix_ = 0;
    tag_t specifiedCsys_ = 0;
    Point3d destinationPoint_;
    std::vector<tag_t> committed_;
};

}  // namespace NXOpen
