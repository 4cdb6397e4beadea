// A procedural call has no exceptions, only its status: whatever goes wrong inside one (a refusal
// of the host, a standard exception, an exception of another type, a kernel failure) comes back as
// a status, with a host error naming the call. The plug-in never sees an exception.
#include <functional>
#include <string>

#include "NXOpen/PointCollection.hxx"
#include "TestGeometry.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "uf/uf.h"
#include "uf/uf_csys.h"
#include "uf/uf_curve.h"
#include "uf/uf_draw.h"
#include "uf/uf_group.h"
#include "uf/uf_obj.h"

namespace {

using nxhost::testing::ModelTest;
using nxhost::testing::UfSession;

class UfStatus : public ModelTest {};

std::size_t hostErrorsNaming(const std::string& call) {
    std::size_t count = 0;
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::HostError))
        if (event.text.rfind(call + ": ", 0) == 0) ++count;
    return count;
}

TEST_F(UfStatus, EveryFailureInsideACallIsItsStatus) {
    allowHostErrors();
    UfSession uf;
    const tag_t point = part().Points()->CreatePoint(NXOpen::Point3d(1, 2, 3))->Tag();
    UF_CURVE_line_t line{{0, 0, 0}, {10, 0, 0}};
    tag_t made = NULL_TAG;
    tag_t* drawings = nullptr;
    int drawingCount = 0;
    char* translation = nullptr;
    const struct {
        const char* call;
        std::function<int()> run;
    } calls[] = {
        {"UF_CURVE_create_line", [&] { return UF_CURVE_create_line(&line, &made); }},
        {"UF_OBJ_set_name", [&] { return UF_OBJ_set_name(point, "P"); }},
        {"UF_CSYS_ask_wcs", [&] { return UF_CSYS_ask_wcs(&made); }},
        {"UF_GROUP_create_group", [&] { return UF_GROUP_create_group(&point, 1, &made); }},
        {"UF_DRAW_ask_drawings",
         [&] {
             const int status = UF_DRAW_ask_drawings(&drawingCount, &drawings);
             if (status == 0) UF_free(drawings);
             return status;
         }},
        {"UF_translate_variable", [&] { return UF_translate_variable("HOME", &translation); }},
    };
    const struct {
        const char* name;
        nxhost::FaultKind kind;
        int status;
    } kinds[] = {
        {"host exception", nxhost::FaultKind::HostException, 4711},
        {"standard exception", nxhost::FaultKind::StandardException, UF_err_operation_failed},
        {"exception of another type", nxhost::FaultKind::NonStandardException, UF_err_operation_failed},
        {"kernel failure", nxhost::FaultKind::KernelFailure, UF_err_operation_failed},
    };
    for (const auto& call : calls) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(call.call) + ", " + kind.name);
            const std::size_t before = hostErrorsNaming(call.call);
            nxhost::injectFault(call.call, kind.kind, 4711);
            int status = 0;
            EXPECT_NO_THROW(status = call.run());
            EXPECT_EQ(status, kind.status);
            EXPECT_EQ(hostErrorsNaming(call.call), before + 1) << transcript();
            // The next call goes through as usual.
            EXPECT_EQ(call.run(), 0);
        }
    }
}

}  // namespace
