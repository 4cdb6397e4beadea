#pragma once

namespace nxhost {
class ModelSection;
}

namespace NXOpen {
class ModelingView;

// The modelling views of a part.
class ModelingViewCollection {
public:
    // The view the part is worked in.
    ModelingView* WorkView() const;

    // Host side: each part has one.
    explicit ModelingViewCollection(nxhost::ModelSection& model) : model_(model) {}
    ModelingViewCollection(const ModelingViewCollection&) = delete;
    ModelingViewCollection& operator=(const ModelingViewCollection&) = delete;

private:
    nxhost::ModelSection& model_;
};

}  // namespace NXOpen
