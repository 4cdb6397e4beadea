// The clone calls of the procedural interface.
#include "assemblies/CloneOperation.hxx"
#include "core/UfCall.hxx"
#include "uf/uf.h"
#include "uf/uf_clone.h"

namespace nxhost {

namespace {
// Clone state lives in one CloneSession, and its optional operation tells whether a clone is open.
CloneSession& session() { return areaState<CloneSession>(); }

// Overwrites the caller's record with these failures (host allocations).
void report(const std::vector<CloneNamingFailure>& failures, UF_CLONE_naming_failures_t* record) {
    if (record == nullptr) return;
    std::vector<int> statuses;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    for (const CloneNamingFailure& failure : failures) {
        statuses.push_back(failure.status);
        inputs.push_back(failure.input);
        outputs.push_back(failure.output);
    }
    record->n_failures = static_cast<int>(failures.size());
    record->statuses = state().allocations.integerList(statuses);
    record->input_names = state().allocations.textList(inputs);
    record->output_names = state().allocations.textList(outputs);
}
}  // namespace

}  // namespace nxhost

extern "C" {

// Only the clone operation class is accepted, and at most one operation is open at a time; a
// second initialise returns UF_CLONE_err_operation_open.
int UF_CLONE_initialise(UF_CLONE_operation_class_t operation_class) try {
    if (int status = nxhost::takeFault("UF_CLONE_initialise")) return status;
    if (operation_class != UF_CLONE_clone_operation) return UF_err_bad_parameter_number_1;
    nxhost::CloneSession& clone = nxhost::session();
    if (clone.operation) return UF_CLONE_err_operation_open;
    clone.operation.emplace();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CLONE_initialise");
}

// The parts loaded for the operation are closed before the operation is discarded.
int UF_CLONE_terminate(void) try {
    if (int status = nxhost::takeFault("UF_CLONE_terminate")) return status;
    nxhost::CloneSession& clone = nxhost::session();
    if (!clone.operation) return UF_CLONE_err_no_operation;
    clone.operation->closeLoadedParts();
    clone.operation.reset();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CLONE_terminate");
}

int UF_CLONE_add_assembly(const char* part_name, UF_PART_load_status_p_t load_status) try {
    // load_status is checked and cleared before the fault check, so even a faulted call leaves it
    // defined; part_name is checked only after.
    if (load_status == nullptr) return UF_err_bad_parameter_number_1;
    *load_status = UF_PART_load_status_t{FALSE, 0, nullptr, nullptr};
    if (int status = nxhost::takeFault("UF_CLONE_add_assembly")) return status;
    if (part_name == nullptr) return UF_err_bad_parameter_number_1;
    nxhost::CloneSession& clone = nxhost::session();
    if (!clone.operation) return UF_CLONE_err_no_operation;
    return clone.operation->addAssembly(part_name, *load_status);
} catch (...) {
    return nxhost::ufFailure("UF_CLONE_add_assembly");
}

// Only the default clone action is accepted and nothing is stored, but an open operation is still
// required.
int UF_CLONE_set_def_action(UF_CLONE_action_t action) try {
    if (int status = nxhost::takeFault("UF_CLONE_set_def_action")) return status;
    if (!nxhost::session().operation) return UF_CLONE_err_no_operation;
    return action == UF_CLONE_clone ? 0 : UF_err_bad_parameter_number_1;
} catch (...) {
    return nxhost::ufFailure("UF_CLONE_set_def_action");
}

int UF_CLONE_set_def_directory(const char* dir_name) try {
    if (int status = nxhost::takeFault("UF_CLONE_set_def_directory")) return status;
    nxhost::CloneSession& clone = nxhost::session();
    if (!clone.operation) return UF_CLONE_err_no_operation;
    // A null directory is passed on as an empty string.
    return clone.operation->setDirectory(dir_name ? dir_name : "");
} catch (...) {
    return nxhost::ufFailure("UF_CLONE_set_def_directory");
}

int UF_CLONE_set_def_naming(UF_CLONE_naming_technique_t naming) try {
    if (int status = nxhost::takeFault("UF_CLONE_set_def_naming")) return status;
    if (!nxhost::session().operation) return UF_CLONE_err_no_operation;
    // Only rule-based naming is accepted; nothing is stored.
    return naming == UF_CLONE_naming_rule ? 0 : UF_err_bad_parameter_number_1;
} catch (...) {
    return nxhost::ufFailure("UF_CLONE_set_def_naming");
}

int UF_CLONE_init_naming_failures(UF_CLONE_naming_failures_p_t failures) try {
    // Unlike the other calls, the null check comes before the fault check.
    if (failures == nullptr) return UF_err_bad_parameter_number_1;
    if (int status = nxhost::takeFault("UF_CLONE_init_naming_failures")) return status;
    *failures = UF_CLONE_naming_failures_t{0, nullptr, nullptr, nullptr};
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CLONE_init_naming_failures");
}

int UF_CLONE_set_name_rule(UF_CLONE_name_rule_def_p_t name_rule, UF_CLONE_naming_failures_p_t failures) try {
    if (int status = nxhost::takeFault("UF_CLONE_set_name_rule")) return status;
    nxhost::CloneSession& clone = nxhost::session();
    if (!clone.operation) return UF_CLONE_err_no_operation;
    // new_string is required, while a null base_string becomes empty.
    if (name_rule == nullptr || name_rule->new_string == nullptr) return UF_err_bad_parameter_number_1;
    if (name_rule->type != UF_CLONE_prepend_string && name_rule->type != UF_CLONE_append_string)
        return UF_err_bad_parameter_number_1;
    // The rule is stored before naming, so nameCopies names the copies with it and fills copies
    // with original-to-clone names. Naming failures, with one more that reportedFailure may add,
    // go to the record, and the call still returns 0.
    clone.operation->setNameRule({name_rule->type, name_rule->base_string ? name_rule->base_string : "", name_rule->new_string});
    std::map<std::string, std::string> copies;
    std::vector<nxhost::CloneNamingFailure> found = clone.operation->nameCopies(copies);
    if (const auto reported = clone.operation->reportedFailure("UF_CLONE_set_name_rule", copies)) found.push_back(*reported);
    nxhost::report(found, failures);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CLONE_set_name_rule");
}

int UF_CLONE_perform_clone(UF_CLONE_naming_failures_p_t failures) try {
    if (int status = nxhost::takeFault("UF_CLONE_perform_clone")) return status;
    nxhost::CloneSession& clone = nxhost::session();
    if (!clone.operation) return UF_CLONE_err_no_operation;
    std::vector<nxhost::CloneNamingFailure> found;
    // The failures are reported whatever perform returns, and its status is passed on.
    const int result = clone.operation->perform(found);
    nxhost::report(found, failures);
    return result;
} catch (...) {
    return nxhost::ufFailure("UF_CLONE_perform_clone");
}
}
