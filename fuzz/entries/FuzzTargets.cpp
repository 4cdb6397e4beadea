#include "FuzzEntries.hpp"

namespace fuzzing {

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"part_file", feedPartFile},       {"body_text", feedBodyText},     {"layout", feedLayout},
        {"user_script", feedUserScript},   {"xlsx_package", feedXlsxPackage}, {"config_store", feedConfigStore},
        {"list_files", feedListFiles},     {"fit_tables", feedFitTables},   {"preference_xml", feedPreferenceXml},
    };
    return all;
}

const Target* findTarget(std::string_view name) {
    for (const Target& target : targets())
        if (name == target.name) return &target;
    return nullptr;
}

}  // namespace fuzzing
