// The session's translucency display: a user preference of the session, not of a part, so it lives
// with the session and a fresh session starts with it on.
#include "NXOpen/Preferences/SessionVisualizationVisual.hxx"
#include "NXOpen/UI.hxx"
#include "core/HostState.hxx"
#include "nxhost/HostSession.hxx"

namespace nxhost {

namespace {
struct VisualizationState {
    bool translucency = true;
};
}  // namespace

void setTranslucencyDisplay(bool on) { areaState<VisualizationState>().translucency = on; }
bool translucencyDisplay() { return areaState<VisualizationState>().translucency; }

}  // namespace nxhost

namespace NXOpen {

Preferences::SessionVisualizationVisual* UI::VisualizationVisualPreferences() {
    static Preferences::SessionVisualizationVisual preferences;
    return &preferences;
}

bool Preferences::SessionVisualizationVisual::Translucency() const {
    nxhost::faultPoint("SessionVisualizationVisual::Translucency");
    return nxhost::translucencyDisplay();
}

void Preferences::SessionVisualizationVisual::SetTranslucency(bool on) {
    nxhost::faultPoint("SessionVisualizationVisual::SetTranslucency");
    nxhost::setTranslucencyDisplay(on);
}

}  // namespace NXOpen
