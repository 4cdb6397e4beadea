// Opening, displaying, saving and closing parts through the procedural interface.
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "NXOpen/NXException.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "core/FailMessages.hxx"
#include "core/Tags.hxx"
#include "core/TextCheck.hxx"
#include "core/UfCall.hxx"
#include "parts/PartLoading.hxx"
#include "uf/uf_cfi.h"
#include "uf/uf_part.h"

namespace {

const nxhost::FailMessageRegistrar messages({
    {UF_PART_err_no_part, "The part is not loaded"},
    {UF_PART_err_save_failed, "The part could not be saved"},
    {UF_PART_err_part_modified, "The part has unsaved changes"},
    {UF_PART_err_not_displayable, "The part cannot be displayed"},
});

NXOpen::PartCollection& parts() { return *NXOpen::Session::GetSession()->Parts(); }

NXOpen::BasePart* loadedPart(const char* name) {
    // Parts are known by UTF-8 names only: a name that is not UTF-8 names no loaded part.
    if (name == nullptr || *name == '\0' || !nxhost::notUtf8(name).empty()) return nullptr;
    return parts().FindObject(NXOpen::NXString(name));
}

void fillLoadStatus(const nxhost::PartLoad& load, UF_PART_load_status_p_t status) {
    if (status == nullptr) return;
    std::vector<std::string> names;
    std::vector<int> codes;
    for (const NXOpen::PartLoadStatus::Unloaded& failure : load.failures()) {
        names.push_back(failure.fileName);
        codes.push_back(failure.status);
    }
    status->failed = names.empty() ? FALSE : TRUE;
    status->n_parts = static_cast<int>(names.size());
    status->file_names = nxhost::state().allocations.textList(names);
    status->statuses = nxhost::state().allocations.integerList(codes);
}

}  // namespace

extern "C" {

tag_t UF_PART_ask_display_part(void) {
    NXOpen::Part* display = nxhost::state().display;
    return display ? display->Tag() : NULL_TAG;
}

int UF_PART_ask_part_name(tag_t part, char* part_fspec) try {
    if (int status = nxhost::ufEnter("UF_PART_ask_part_name")) return status;
    if (part_fspec == nullptr) return UF_err_bad_parameter_number_2;
    auto* found = nxhost::findTagAs<NXOpen::BasePart>(part);
    if (found == nullptr) return UF_err_bad_tag;
    const std::string path = found->FullPath().str();
    if (path.size() + 1 > MAX_FSPEC_BUFSIZE) return UF_CFI_err_spec_too_long;
    std::memcpy(part_fspec, path.c_str(), path.size() + 1);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_PART_ask_part_name");
}

int UF_PART_is_loaded(const char* part_name) try {
    if (int status = nxhost::takeFault("UF_PART_is_loaded")) return status;
    return loadedPart(part_name) ? UF_PART_FULLY_LOADED : UF_PART_NOT_LOADED;
} catch (...) {
    return nxhost::ufFailure("UF_PART_is_loaded");
}

tag_t UF_PART_ask_part_tag(const char* part_name) {
    NXOpen::BasePart* part = loadedPart(part_name);
    return part ? part->Tag() : NULL_TAG;
}

int UF_PART_set_display_part(tag_t part) try {
    if (int status = nxhost::ufEnter("UF_PART_set_display_part")) return status;
    auto* found = nxhost::findTagAs<NXOpen::BasePart>(part);
    if (found == nullptr) return UF_err_bad_tag;
    auto* displayable = dynamic_cast<NXOpen::Part*>(found);
    if (displayable == nullptr) return UF_PART_err_not_displayable;
    parts().SetDisplay(displayable);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_PART_set_display_part");
}

int UF_PART_open(const char* part_name, tag_t* part, UF_PART_load_status_p_t status) try {
    if (part) *part = NULL_TAG;
    if (status) *status = UF_PART_load_status_t{FALSE, 0, nullptr, nullptr};
    if (int code = nxhost::ufEnter("UF_PART_open")) return code;
    if (part_name == nullptr || *part_name == '\0') return UF_err_bad_parameter_number_1;
    if (part == nullptr) return UF_err_bad_parameter_number_2;
    nxhost::PartLoad load;
    int result = 0;
    NXOpen::Part* opened = nullptr;
    try {
        opened = dynamic_cast<NXOpen::Part*>(&load.open(part_name));
        if (opened == nullptr) result = UF_PART_err_not_displayable;
    } catch (const NXOpen::NXException& error) {
        load.fail(nxhost::normalPartPath(part_name), error.ErrorCode(), error.what());
        result = error.ErrorCode();
    }
    fillLoadStatus(load, status);
    if (result != 0) return result;
    parts().SetDisplay(opened);
    *part = opened->Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_PART_open");
}

int UF_PART_free_load_status(UF_PART_load_status_p_t status) try {
    if (status == nullptr) return UF_err_bad_parameter_number_1;
    if (int fault = nxhost::takeFault("UF_PART_free_load_status")) return fault;
    nxhost::state().allocations.freeTextList(status->n_parts, status->file_names);
    nxhost::state().allocations.free(status->statuses);
    *status = UF_PART_load_status_t{FALSE, 0, nullptr, nullptr};
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_PART_free_load_status");
}

int UF_PART_save(void) try {
    if (int status = nxhost::ufEnter("UF_PART_save")) return status;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_PART_err_no_part;
    try {
        work->Save();
    } catch (const NXOpen::NXException& error) {
        return error.ErrorCode() != 0 ? error.ErrorCode() : UF_PART_err_save_failed;
    } catch (const std::exception&) {
        return UF_PART_err_save_failed;
    }
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_PART_save");
}

int UF_PART_close(tag_t part, int scope, int mode) try {
    if (int status = nxhost::ufEnter("UF_PART_close")) return status;
    auto* found = nxhost::findTagAs<NXOpen::BasePart>(part);
    if (found == nullptr) return UF_err_bad_tag;
    if (scope != UF_PART_CLOSE_PART_ONLY) return UF_err_bad_parameter_number_2;
    if (mode != UF_PART_CLOSE_KEEP_CHANGES && mode != UF_PART_CLOSE_DROP_CHANGES) return UF_err_bad_parameter_number_3;
    if (mode == UF_PART_CLOSE_KEEP_CHANGES && found->IsModified()) return UF_PART_err_part_modified;
    parts().Close(found);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_PART_close");
}
}
