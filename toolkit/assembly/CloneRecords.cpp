#include "toolkit/assembly/CloneRecords.hpp"

#include "uf/uf.h"

namespace zentrik {

void releaseLoadStatus(UF_PART_load_status_t& status) {
    UF_free(status.statuses);
    if (status.file_names != nullptr) UF_free_string_array(status.n_parts, status.file_names);
    status = UF_PART_load_status_t{FALSE, 0, nullptr, nullptr};
}

void releaseNamingFailures(UF_CLONE_naming_failures_t& failures) {
    UF_free(failures.statuses);
    if (failures.input_names != nullptr) UF_free_string_array(failures.n_failures, failures.input_names);
    if (failures.output_names != nullptr) UF_free_string_array(failures.n_failures, failures.output_names);
    failures = UF_CLONE_naming_failures_t{0, nullptr, nullptr, nullptr};
}

}  // namespace zentrik
