#include "toolkit/assembly/ProjectNumber.hpp"

#include "toolkit/assembly/FileNameText.hpp"

namespace zentrik {

ProjectNumberFault checkProjectNumber(const std::string& projectNumber) {
    if (projectNumber == "." || projectNumber == "..") return ProjectNumberFault::NotInAFileName;
    if (holdsRefusedFileNameCharacter(projectNumber)) return ProjectNumberFault::NotInAFileName;
    if (projectNumber.size() > kProjectNumberMaxBytes) return ProjectNumberFault::TooLong;
    return ProjectNumberFault::None;
}

}  // namespace zentrik
