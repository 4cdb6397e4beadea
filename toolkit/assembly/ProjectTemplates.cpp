#include "toolkit/assembly/ProjectTemplates.hpp"

#include "common/InstallPaths.hpp"

namespace zentrik {

namespace {
constexpr const char* kPartFileExtension = ".prt";

template <typename Entry, std::size_t Count>
const Entry* findByListText(const Entry (&entries)[Count], const std::string& listText) {
    for (const Entry& entry : entries)
        if (listText == entry.listText) return &entry;
    return nullptr;
}
}  // namespace

const ProjectTemplate* findProjectTemplate(const std::string& listText) {
    return findByListText(kProjectTemplates, listText);
}

const ProjectNamingRule* findProjectNamingRule(const std::string& listText) {
    return findByListText(kProjectNamingRules, listText);
}

std::string projectTemplateFolder() {
    std::string parts;
    joinPath(getConfigurationsDir().GetLocaleText(), "parts", parts);
    std::string folder;
    joinPath(parts.c_str(), "ProductTemplate", folder);
    return folder;
}

std::string projectNamingString(const ProjectNamingRule& rule, const std::string& projectNumber) {
    return rule.type == UF_CLONE_prepend_string ? projectNumber + "_" : "_" + projectNumber;
}

std::string projectTopFileName(const ProjectNamingRule& rule, const std::string& namingString,
                               const std::string& templateTopFile) {
    if (rule.type == UF_CLONE_prepend_string) return namingString + templateTopFile;
    const std::string extension = kPartFileExtension;
    const bool hasExtension = templateTopFile.size() >= extension.size() &&
                              templateTopFile.compare(templateTopFile.size() - extension.size(), extension.size(), extension) == 0;
    const std::string stem = hasExtension ? templateTopFile.substr(0, templateTopFile.size() - extension.size()) : templateTopFile;
    return stem + namingString + extension;
}

}  // namespace zentrik
