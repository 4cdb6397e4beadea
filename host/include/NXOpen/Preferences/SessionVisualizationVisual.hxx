#pragma once

namespace NXOpen {
namespace Preferences {

// The session's visual display preferences the commands use: whether translucent objects are shown
// translucent.
class SessionVisualizationVisual {
public:
    bool Translucency() const;
    void SetTranslucency(bool on);
};

}  // namespace Preferences
}  // namespace NXOpen
