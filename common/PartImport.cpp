/*
 * Imports a part file into the session's work part through a PartImporter builder. importerFor
 * makes the builder from the work part's import manager and applies the settings both entries
 * share: file, a scale of 1, named group, views, CAM objects, layer option and destination point.
 * Each entry then sets how the destination orientation is given and commits. The OwnedBuilder
 * destroys the builder when the entry returns or throws, including a throw from Commit.
 */
#include "common/PartImport.hpp"

#include "NXOpen/CartesianCoordinateSystem.hxx"
#include "NXOpen/ImportManager.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/PartImporter.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/WCS.hxx"
#include "common/OwnedBuilder.hpp"

namespace zentrik {

namespace {
using NXOpen::PartImporter;

OwnedBuilder<PartImporter> importerFor(const PartImportSettings& settings) {
    NXOpen::Part* work = NXOpen::Session::GetSession()->Parts()->Work();
    OwnedBuilder<PartImporter> importer(work->ImportManager()->CreatePartImporter());
    importer->SetFileName(settings.path);
    importer->SetScale(1.0);
    importer->SetCreateNamedGroup(settings.createNamedGroup);
    importer->SetImportViews(settings.importViews);
    importer->SetImportCamObjects(settings.importCamObjects);
    // The int is cast unchanged, so its 0 and 1 must be the importer's own layer option values.
    importer->SetLayerOption(static_cast<PartImporter::LayerOptionType>(settings.layerOption));
    importer->SetDestinationPoint(settings.point);
    return importer;
}
}  // namespace

void importPartAtWcs(NXOpen::Part& wcsPart, const PartImportSettings& settings) {
    OwnedBuilder<PartImporter> importer = importerFor(settings);
    importer->SetDestinationCoordinateSystemSpecification(PartImporter::DestinationCoordinateSystemSpecificationTypeWork);
    // The orientation comes from wcsPart, which need not be the work part the importer was made
    // from.
    importer->SetDestinationCoordinateSystem(wcsPart.WCS()->CoordinateSystem()->Orientation());
    importer->Commit();
}

void importPartAtCsys(const PartImportSettings& settings, NXOpen::CoordinateSystem* coordinateSystem) {
    OwnedBuilder<PartImporter> importer = importerFor(settings);
    importer->SetDestinationCoordinateSystemSpecification(PartImporter::DestinationCoordinateSystemSpecificationTypeSpecified);
    importer->SetSpecifiedCoordinateSystem(coordinateSystem);
    importer->Commit();
}

}  // namespace zentrik
