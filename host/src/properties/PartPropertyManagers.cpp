// The part's managers of densities, mass properties and stock sizes, kept with its body densities.
#include "NXOpen/Part.hxx"
#include "properties/BodyDensities.hxx"

namespace NXOpen {

Tooling::ToolingManager* Part::ToolingManager() { return &nxhost::densitiesOf(*this).toolingManager(); }
GeometricAnalysis::AnalysisManager* Part::AnalysisManager() { return &nxhost::densitiesOf(*this).analysisManager(); }
PropertiesManager* Part::PropertiesManager() { return &nxhost::densitiesOf(*this).propertiesManager(); }

}  // namespace NXOpen
