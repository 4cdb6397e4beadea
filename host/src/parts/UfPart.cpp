// Part queries of the procedural interface.
#include "NXOpen/Part.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "uf/uf.h"
#include "uf/uf_assem.h"
#include "uf/uf_part.h"

extern "C" {

tag_t UF_ASSEM_ask_work_part(void) {
    NXOpen::Part* work = nxhost::state().work;
    return work ? work->Tag() : NULL_TAG;
}

int UF_PART_ask_units(tag_t part, int* units) try {
    if (units == nullptr) return UF_err_bad_parameter_number_1;
    if (int status = nxhost::takeFault("UF_PART_ask_units")) return status;
    auto* found = nxhost::findTagAs<NXOpen::BasePart>(part);
    if (found == nullptr) return UF_err_bad_tag;
    *units = found->PartUnits() == NXOpen::BasePart::UnitsInches ? UF_PART_ENGLISH : UF_PART_METRIC;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_PART_ask_units");
}
}
