#pragma once

namespace nxhost {
class ModelSection;
}

namespace NXOpen {

class PartImporter;

// What a part can import from files.
class ImportManager {
public:
    // A builder that imports a part file into this part; the caller destroys it.
    PartImporter* CreatePartImporter();

    // Host side: each part has one.
    explicit ImportManager(nxhost::ModelSection& model) : model_(model) {}
    ImportManager(const ImportManager&) = delete;
    ImportManager& operator=(const ImportManager&) = delete;

private:
    nxhost::ModelSection& model_;
};

}  // namespace NXOpen
