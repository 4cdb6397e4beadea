// What the project wizard offers on its template page: the template assemblies shipped in the
// install folder and the two rules that put the project number into the cloned file names.
#pragma once

#include <string>

#include "NXOpen/NXString.hxx"
#include "uf/uf_clone.h"

namespace zentrik {

struct ProjectTemplate {
    const char* listText;  // the text the user picks in the template list
    const char* topFile;   // the top file of the template assembly
};

constexpr ProjectTemplate kProjectTemplates[] = {
    {"Zentrik注塑模模板", "zentrikAss.prt"},
    {"Zentrik单零件模板", "piecePart.prt"},
    {"Zentrik-A0-图模板", "master_part_dwg.prt"},
};

struct ProjectNamingRule {
    const char* listText;
    UF_CLONE_name_rule_type_t type;
};

constexpr ProjectNamingRule kProjectNamingRules[] = {
    {"[项目编号]_[产品名称]", UF_CLONE_prepend_string},
    {"[产品名称]_[项目编号]", UF_CLONE_append_string},
};

// The part of the template file names that the project number replaces.
constexpr const char* kCloneBaseString = "_zentrik";

// The template of that list text, compared exactly; null when there is none.
const ProjectTemplate* findProjectTemplate(const std::string& listText);
const ProjectNamingRule* findProjectNamingRule(const std::string& listText);

// The folder that holds the template assemblies: parts/ProductTemplate in the configurations folder.
std::string projectTemplateFolder();

// The string the rule puts into every cloned file name: "P100_" in front, or "_P100" behind.
std::string projectNamingString(const ProjectNamingRule& rule, const std::string& projectNumber);

// The file name the template's top file gets under the rule: P100_piecePart.prt or piecePart_P100.prt.
std::string projectTopFileName(const ProjectNamingRule& rule, const std::string& namingString,
                               const std::string& templateTopFile);

}  // namespace zentrik
