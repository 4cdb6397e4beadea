#pragma once

#include "NXOpen/NXMessageBox.hxx"
#include "NXOpen/NXString.hxx"

namespace NXOpen {
class Selection;
namespace BlockStyler {
class BlockDialog;
}
namespace Preferences {
class SessionVisualizationVisual;
}

class UI {
public:
    static UI* GetUI();

    NXOpen::NXMessageBox* NXMessageBox();
    NXOpen::Selection* SelectionManager();
    Preferences::SessionVisualizationVisual* VisualizationVisualPreferences();
    // Creates a dialog from a layout file found by its bare name among the host's dialog folders;
    // throws NXException when no such layout exists or it cannot be read.
    BlockStyler::BlockDialog* CreateDialog(const NXString& dialogName);

private:
    UI() = default;
};

}  // namespace NXOpen
