// How the clone name rule names a copy, and which names it refuses.
#pragma once

#include <string>

#include "uf/uf_clone.h"

namespace nxhost {

struct CloneNameRule {
    UF_CLONE_name_rule_type_t type = UF_CLONE_prepend_string;
    std::string base;   // empty: no base string
    std::string added;
};

// The file name of the copy of the part file fileName (no folder) under the rule.
std::string clonedFileName(const std::string& fileName, const CloneNameRule& rule);

// 0 when a copy can be written under that file name, else its naming failure status
// (UF_CLONE_err_invalid_name, UF_CLONE_err_name_too_long).
int cloneFileNameFailure(const std::string& fileName);

}  // namespace nxhost
