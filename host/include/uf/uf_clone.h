// Assembly cloning: copy an assembly and every part it holds into a folder under new names, the
// copies' components naming the copies.
//
// One clone operation at a time: UF_CLONE_initialise, UF_CLONE_add_assembly (loads the assembly),
// the defaults and the name rule, UF_CLONE_perform_clone, UF_CLONE_terminate (which closes the parts
// the operation loaded).
#pragma once

#include "uf/uf_defs.h"
#include "uf/uf_part.h"

// Operation classes of UF_CLONE_initialise. Only cloning is offered by this host.
typedef enum UF_CLONE_operation_class_e : int { UF_CLONE_clone_operation = 0 } UF_CLONE_operation_class_t;

// Default actions of UF_CLONE_set_def_action: 0 copies each part under its new name. This host
// offers no other action.
typedef enum UF_CLONE_action_e : int { UF_CLONE_clone = 0 } UF_CLONE_action_t;

// Naming techniques of UF_CLONE_set_def_naming: 2 names every copy by the name rule
// (UF_CLONE_set_name_rule). This host offers no other technique.
typedef enum UF_CLONE_naming_technique_e : int { UF_CLONE_naming_rule = 2 } UF_CLONE_naming_technique_t;

// Name rules. A part name (its file name without the extension) that holds the base string loses
// its first occurrence of it; then the new string is put in front of the name (prepend) or after it
// (append). The extension stays.
//   prepend "P100_" to cavity_zentrik.prt with base "_zentrik" -> P100_cavity.prt
//   append "_P100" to piecePart.prt                            -> piecePart_P100.prt
typedef enum UF_CLONE_name_rule_type_e : int {
    UF_CLONE_prepend_string = 0,
    UF_CLONE_append_string = 1
} UF_CLONE_name_rule_type_t;

typedef struct UF_CLONE_name_rule_def_s {
    UF_CLONE_name_rule_type_t type;
    const char* base_string;  // null or empty: no base string
    const char* new_string;
} UF_CLONE_name_rule_def_t, *UF_CLONE_name_rule_def_p_t;

// Parts the name rule cannot name. The calls that report failures overwrite the record (they do
// not free what an earlier call left in it); the caller frees statuses with UF_free and both name
// lists with UF_free_string_array. With no failure the lists are null.
typedef struct UF_CLONE_naming_failures_s {
    int n_failures;
    int* statuses;         // UF_CLONE_err_* naming codes
    char** input_names;    // full paths of the parts
    char** output_names;   // the full paths the rule gave them
} UF_CLONE_naming_failures_t, *UF_CLONE_naming_failures_p_t;

// Return codes of the clone calls.
#define UF_CLONE_err_no_operation 1301       // no clone operation is open
#define UF_CLONE_err_operation_open 1302     // a clone operation is open already
#define UF_CLONE_err_bad_directory 1303      // the default directory is not set or not a folder
#define UF_CLONE_err_no_name_rule 1304       // no name rule was set
#define UF_CLONE_err_nothing_to_clone 1305   // no assembly was added
#define UF_CLONE_err_parts_not_loaded 1306   // parts of the operation are not loaded; nothing cloned
#define UF_CLONE_err_naming_failures 1307    // parts have naming failures; nothing cloned
#define UF_CLONE_err_write_failed 1308       // a copy could not be written; none is kept
// Naming failure statuses.
#define UF_CLONE_err_invalid_name 1310       // empty, ".", "..", or a character a file name cannot hold
#define UF_CLONE_err_name_too_long 1311      // longer than a file name can be (255 bytes)
#define UF_CLONE_err_duplicate_name 1312     // an earlier part of the operation gets the same file
#define UF_CLONE_err_file_exists 1313        // a file of that name exists in the directory

extern "C" {
int UF_CLONE_initialise(UF_CLONE_operation_class_t operation_class);
int UF_CLONE_terminate(void);
// Loads the assembly (with its components) and adds it and every part it holds. load_status
// receives the parts that could not be loaded (see UF_PART_load_status_t).
int UF_CLONE_add_assembly(const char* part_name, UF_PART_load_status_p_t load_status);
int UF_CLONE_set_def_action(UF_CLONE_action_t action);
// The existing folder the copies are written to.
int UF_CLONE_set_def_directory(const char* dir_name);
int UF_CLONE_set_def_naming(UF_CLONE_naming_technique_t naming);
// An empty record (no failures, null lists).
int UF_CLONE_init_naming_failures(UF_CLONE_naming_failures_p_t failures);
// Names every part of the operation by the rule; failures (may be null) receives the parts it
// cannot name.
int UF_CLONE_set_name_rule(UF_CLONE_name_rule_def_p_t name_rule, UF_CLONE_naming_failures_p_t failures);
// Writes the copies. Checks the names again first (failures, may be null, receives the parts that
// cannot be named) and writes nothing while any part cannot be named or is not loaded.
int UF_CLONE_perform_clone(UF_CLONE_naming_failures_p_t failures);
}
