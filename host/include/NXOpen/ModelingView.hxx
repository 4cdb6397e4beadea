#pragma once

#include "NXOpen/View.hxx"

namespace NXOpen {

class ModelingView : public View {
public:
    // Host side: each part has its work view.
    ModelingView() = default;
};

}  // namespace NXOpen
