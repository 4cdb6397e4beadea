#pragma once

namespace nxhost {
class ModelSection;
}

namespace NXOpen {
class ScCollector;

// The selection collectors of a part; the part keeps them.
class ScCollectorCollection {
public:
    ScCollector* CreateCollector();

    // Host side: each part has one.
    explicit ScCollectorCollection(nxhost::ModelSection& model) : model_(model) {}
    ScCollectorCollection(const ScCollectorCollection&) = delete;
    ScCollectorCollection& operator=(const ScCollectorCollection&) = delete;

private:
    nxhost::ModelSection& model_;
};

}  // namespace NXOpen
