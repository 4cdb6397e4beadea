// Every procedural call of the stand-in answers a status, never an exception: whatever goes wrong
// inside one comes back as a failing status with a host error naming the call. Each call is armed
// to fail and called with harmless arguments, so the catch at the end of every call is exercised,
// not only a few of them.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "TestGeometry.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "uf/uf.h"
#include "uf/uf_assem.h"
#include "uf/uf_cam.h"
#include "uf/uf_cfi.h"
#include "uf/uf_clone.h"
#include "uf/uf_csys.h"
#include "uf/uf_curve.h"
#include "uf/uf_disp.h"
#include "uf/uf_draw.h"
#include "uf/uf_drf.h"
#include "uf/uf_eval.h"
#include "uf/uf_group.h"
#include "uf/uf_help.h"
#include "uf/uf_layer.h"
#include "uf/uf_modl.h"
#include "uf/uf_mtx.h"
#include "uf/uf_obj.h"
#include "uf/uf_part.h"
#include "uf/uf_setup.h"
#include "uf/uf_so.h"
#include "uf/uf_ugfont.h"
#include "uf/uf_ui.h"
#include "uf/uf_ui_ont.h"
#include "uf/uf_vec.h"
#include "uf/uf_view.h"
#include "uf/uf_wave.h"

namespace {

using nxhost::testing::ModelTest;
using nxhost::testing::UfSession;

// Arguments a call can take without reading anything outside them: every pointer points to a
// zeroed buffer of its own (an empty text, zero numbers, a null list), every other value is zero.
class ScratchArguments {
public:
    // For a pointer to data, allocates a fresh buffer of bufferWords value-initialised, and so
    // zeroed, max_align_t words and keeps it in buffers_. The call can then write through the
    // pointer into memory that lives until this ScratchArguments is destroyed. Every other type,
    // function pointers included, gets Argument{}, which is zero or null.
    template <typename Argument>
    Argument make() {
        // Function pointers are left out because a data buffer cast to one would hand the call
        // something callable that is no code. They get null instead.
        if constexpr (std::is_pointer_v<Argument> && !std::is_function_v<std::remove_pointer_t<Argument>>) {
            buffers_.push_back(std::make_unique<std::max_align_t[]>(bufferWords));
            return reinterpret_cast<Argument>(buffers_.back().get());
        } else {
            return Argument{};
        }
    }

private:
    // With a 16-byte max_align_t, 4096 words make 65536 bytes behind each pointer argument.
    static constexpr std::size_t bufferWords = 4096;
    std::vector<std::unique_ptr<std::max_align_t[]>> buffers_;
};

// Deduces the parameter types from the function pointer and makes one scratch argument per
// parameter through the pack expansion. Each make is independent, so the unspecified order of
// argument evaluation does not matter. The buffers stay valid during the call and are freed when
// scratch goes out of scope after it returns.
template <typename... Arguments>
int callWithScratchArguments(int (*call)(Arguments...)) {
    ScratchArguments scratch;
    return call(scratch.make<Arguments>()...);
}

// Pairs a call's name, which is the key that faults are armed under and host errors are matched
// by, with a closure that runs the call on scratch arguments.
struct UfCall {
    const char* name;
    std::function<int()> run;
};

// #call stringizes the very identifier whose address is taken, so a table name can never differ
// from the function it runs. Only functions returning int fit, because &call must convert to int
// (*)(Arguments...).
#define UF_CALL(call) \
    UfCall { #call, [] { return callWithScratchArguments(&call); } }

// Every call that turns a failure into a status, as the stand-in's sources define them.
const UfCall everyCall[] = {
    UF_CALL(UF_ASSEM_set_work_part),
    UF_CALL(UF_CAM_init_session),
    UF_CALL(UF_CAM_is_session_initialized),
    UF_CALL(UF_CAM_opt_ask_types),
    UF_CALL(UF_CFI_ask_file_exist),
    UF_CALL(UF_CLONE_add_assembly),
    UF_CALL(UF_CLONE_init_naming_failures),
    UF_CALL(UF_CLONE_initialise),
    UF_CALL(UF_CLONE_perform_clone),
    UF_CALL(UF_CLONE_set_def_action),
    UF_CALL(UF_CLONE_set_def_directory),
    UF_CALL(UF_CLONE_set_def_naming),
    UF_CALL(UF_CLONE_set_name_rule),
    UF_CALL(UF_CLONE_terminate),
    UF_CALL(UF_CSYS_ask_csys_info),
    UF_CALL(UF_CSYS_ask_matrix_values),
    UF_CALL(UF_CSYS_ask_wcs),
    UF_CALL(UF_CSYS_create_csys),
    UF_CALL(UF_CSYS_create_matrix),
    UF_CALL(UF_CSYS_map_point),
    UF_CALL(UF_CSYS_set_wcs),
    UF_CALL(UF_CURVE_ask_arc_data),
    UF_CALL(UF_CURVE_create_arc),
    UF_CALL(UF_CURVE_create_line),
    UF_CALL(UF_CURVE_create_point),
    UF_CALL(UF_DISP_refresh),
    UF_CALL(UF_DRAW_ask_current_drawing),
    UF_CALL(UF_DRAW_ask_drawing_info),
    UF_CALL(UF_DRAW_ask_drawings),
    UF_CALL(UF_DRAW_create_drawing),
    UF_CALL(UF_DRAW_open_drawing),
    UF_CALL(UF_DRF_ask_appended_text),
    UF_CALL(UF_DRF_ask_lettering_preferences),
    UF_CALL(UF_DRF_ask_object_preferences),
    UF_CALL(UF_DRF_ask_origin),
    UF_CALL(UF_DRF_ask_preferences),
    UF_CALL(UF_DRF_create_assortpart_dim),
    UF_CALL(UF_DRF_init_assortpart_arc),
    UF_CALL(UF_DRF_init_assortpart_arrow),
    UF_CALL(UF_DRF_init_assortpart_line),
    UF_CALL(UF_DRF_init_assortpart_text),
    UF_CALL(UF_DRF_set_appended_text),
    UF_CALL(UF_DRF_set_dim_appended_text_space_factor),
    UF_CALL(UF_DRF_set_lettering_preferences),
    UF_CALL(UF_DRF_set_object_preferences),
    UF_CALL(UF_DRF_set_origin),
    UF_CALL(UF_DRF_set_preferences),
    UF_CALL(UF_EVAL_ask_arc),
    UF_CALL(UF_EVAL_ask_ellipse),
    UF_CALL(UF_EVAL_ask_hyperbola),
    UF_CALL(UF_EVAL_ask_limits),
    UF_CALL(UF_EVAL_ask_parabola),
    UF_CALL(UF_EVAL_evaluate),
    UF_CALL(UF_EVAL_free),
    UF_CALL(UF_EVAL_initialize),
    UF_CALL(UF_EVAL_is_arc),
    UF_CALL(UF_EVAL_is_ellipse),
    UF_CALL(UF_EVAL_is_hyperbola),
    UF_CALL(UF_EVAL_is_line),
    UF_CALL(UF_EVAL_is_parabola),
    UF_CALL(UF_EVAL_is_spline),
    UF_CALL(UF_GROUP_create_group),
    UF_CALL(UF_HELP_load_map_file),
    UF_CALL(UF_HELP_pop_context),
    UF_CALL(UF_HELP_push_context),
    UF_CALL(UF_LAYER_ask_status),
    UF_CALL(UF_LAYER_set_status),
    UF_CALL(UF_MODL_ask_adjac_faces),
    UF_CALL(UF_MODL_ask_bounding_box),
    UF_CALL(UF_MODL_ask_bounding_box_aligned),
    UF_CALL(UF_MODL_ask_distance_tolerance),
    UF_CALL(UF_MODL_ask_edge_verts),
    UF_CALL(UF_MODL_ask_face_data),
    UF_CALL(UF_MODL_ask_face_parm_2),
    UF_CALL(UF_MODL_ask_face_props),
    UF_CALL(UF_MODL_ask_list_count),
    UF_CALL(UF_MODL_ask_list_item),
    UF_CALL(UF_MODL_ask_point_containment),
    UF_CALL(UF_MODL_ask_shared_edges),
    UF_CALL(UF_MODL_create_set_of_feature),
    UF_CALL(UF_MODL_delete_list),
    UF_CALL(UF_MODL_update),
    UF_CALL(UF_MTX3_initialize),
    UF_CALL(UF_MTX3_initialize_z),
    UF_CALL(UF_OBJ_ask_name),
    UF_CALL(UF_OBJ_ask_status),
    UF_CALL(UF_OBJ_ask_type_and_subtype),
    UF_CALL(UF_OBJ_cycle_objs_in_part),
    UF_CALL(UF_OBJ_delete_object),
    UF_CALL(UF_OBJ_set_color),
    UF_CALL(UF_OBJ_set_layer),
    UF_CALL(UF_OBJ_set_line_width),
    UF_CALL(UF_OBJ_set_name),
    UF_CALL(UF_PART_ask_part_name),
    UF_CALL(UF_PART_ask_units),
    UF_CALL(UF_PART_close),
    UF_CALL(UF_PART_free_load_status),
    UF_CALL(UF_PART_is_loaded),
    UF_CALL(UF_PART_open),
    UF_CALL(UF_PART_save),
    UF_CALL(UF_PART_set_display_part),
    UF_CALL(UF_SETUP_ask_program_root),
    UF_CALL(UF_SETUP_ask_setup),
    UF_CALL(UF_SO_create_xform_assy_ctxt),
    UF_CALL(UF_UGFONT_add_font),
    UF_CALL(UF_UGFONT_ask_font_name),
    UF_CALL(UF_UGFONT_ask_number_of_fonts),
    UF_CALL(UF_UI_ONT_ask_selected_nodes),
    UF_CALL(UF_UI_ONT_ask_view),
    UF_CALL(UF_UI_ONT_expand_view),
    UF_CALL(UF_UI_ONT_refresh),
    UF_CALL(UF_UI_ONT_switch_view),
    UF_CALL(UF_UI_display_nonmodal_msg),
    UF_CALL(UF_UI_display_url_and_activate),
    UF_CALL(UF_VEC3_affine_comb),
    UF_CALL(UF_VEC3_is_equal),
    UF_CALL(UF_VEC3_is_parallel),
    UF_CALL(UF_VEC3_unitize),
    UF_CALL(UF_VIEW_ask_tag_of_view_name),
    UF_CALL(UF_WAVE_ask_link_source),
    UF_CALL(UF_WAVE_create_linked_body),
    UF_CALL(UF_WAVE_set_link_data),
    UF_CALL(UF_ask_application_module),
    UF_CALL(UF_get_fail_message),
    UF_CALL(UF_initialize),
    UF_CALL(UF_terminate),
    UF_CALL(UF_translate_variable),
    UF_CALL(uc1601),
    UF_CALL(uc4508),
    UF_CALL(uc4518),
    UF_CALL(uc4519),
    UF_CALL(uc4548),
    UF_CALL(uc4575),
    UF_CALL(uc4576),
    UF_CALL(uc6409),
};
#undef UF_CALL

// Reads every .cpp file under NXHOST_SOURCE_DIR, recursively and whole, and gathers the name
// inside each ufFailure("...") written there. For example, ufFailure("UF_PART_open") adds
// "UF_PART_open". Names that turn up in several files are kept once, since the result is a set.
std::set<std::string> callsTheSourcesDefine() {
    std::set<std::string> calls;
    const std::regex failure(R"re(ufFailure\("([A-Za-z0-9_]+)"\))re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(NXHOST_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::sregex_iterator it(text.begin(), text.end(), failure), end; it != end; ++it)
            calls.insert((*it)[1]);
    }
    return calls;
}

// rfind with position 0 works as a prefix test. The ": " after the name keeps, for example,
// "UF_CSYS_ask_wcs" from also counting errors that begin "UF_CSYS_ask_wcs_x: ".
std::size_t hostErrorsNaming(const std::string& call) {
    std::size_t count = 0;
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::HostError))
        if (event.text.rfind(call + ": ", 0) == 0) ++count;
    return count;
}

// A folder scan answers a positive status for the end of the folder, so its failures are negative.
bool failsNegatively(const std::string& call) { return call == "uc4508" || call == "uc4518"; }

class UfCallFaults : public ModelTest {};

// Compares both ways: a ufFailure name in the sources missing from the table fails, and so does a
// table entry the sources never name. The check for an empty set stops the test with one clear
// failure when no source text was found, instead of one failure per table entry.
TEST_F(UfCallFaults, TheTableHoldsEveryCallOfTheStandIn) {
    std::set<std::string> inTable;
    for (const UfCall& call : everyCall) inTable.insert(call.name);
    const std::set<std::string> defined = callsTheSourcesDefine();
    ASSERT_FALSE(defined.empty());
    for (const std::string& call : defined) EXPECT_TRUE(inTable.count(call)) << call << " is not in the table";
    for (const std::string& call : inTable) EXPECT_TRUE(defined.count(call)) << call << " is no call of the stand-in";
}

// For every call and every kind, arms one fault, runs the call on zeroed arguments, and expects
// three things: no exception, the status the kind maps to, and exactly one new host error naming
// the call. Faults are cleared after each run, so nothing armed carries over into the next call.
TEST_F(UfCallFaults, AnExceptionInsideAnyCallIsAFailingStatusAndAHostErrorNamingIt) {
    allowHostErrors();
    UfSession uf;
    const struct {
        const char* name;
        nxhost::FaultKind kind;
        int code;
        int status;
    } kinds[] = {
        {"host exception", nxhost::FaultKind::HostException, 4711, 4711},
        // A host exception without a code must still fail the call.
        {"host exception without a code", nxhost::FaultKind::HostException, 0, UF_err_operation_failed},
        {"standard exception", nxhost::FaultKind::StandardException, 1, UF_err_operation_failed},
    };
    for (const UfCall& call : everyCall) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(call.name) + ", " + kind.name);
            // The count is taken afresh before each run, so the host errors of earlier runs do not
            // disturb the "one more" check.
            const std::size_t before = hostErrorsNaming(call.name);
            nxhost::injectFault(call.name, kind.kind, kind.code);
            int status = 0;
            EXPECT_NO_THROW(status = call.run());
            // For example, a host exception with code 4711 gives 4711, or -4711 for uc4508 and
            // uc4518. A code of 0 and a standard exception both give UF_err_operation_failed.
            EXPECT_EQ(status, failsNegatively(call.name) ? -kind.status : kind.status);
            EXPECT_EQ(hostErrorsNaming(call.name), before + 1);
            nxhost::clearFaults();
        }
    }
}

}  // namespace
