/*
 * Checks the session state that CAM calls depend on. The application module starts as modelling
 * and can be changed. The CAM session, once started, stays started until the session is reset, and
 * a failed start leaves it unstarted. The setup and its program root are handed out only inside
 * the CAM session for a work part that has a setup. Outside those conditions the UF calls return a
 * fixed error code, or NULL_TAG for ask_setup, and clear their outputs. Injected faults make a
 * single call fail with a chosen status.
 */
#include "CamTestSupport.hxx"
#include "NXOpen/NXException.hxx"
#include "core/Tags.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf_cam.h"
#include "uf/uf_setup.h"

namespace {

using camtest::CamTest;

// resetSession must bring the module back to modelling, whatever the previous test or step set.
TEST_F(CamTest, SessionStartsInModellingAndTheApplicationCanBeChanged) {
    int module = -1;
    ASSERT_EQ(UF_ask_application_module(&module), 0);
    EXPECT_EQ(module, UF_APP_MODELING);

    nxhost::setApplicationModule(UF_APP_CAM);
    ASSERT_EQ(UF_ask_application_module(&module), 0);
    EXPECT_EQ(module, 16);

    nxhost::resetSession();
    ASSERT_EQ(UF_ask_application_module(&module), 0);
    EXPECT_EQ(module, UF_APP_MODELING) << "a new session starts in modelling again";
}

TEST_F(CamTest, ApplicationModuleQueryCanFail) {
    // An injected error status is returned as it is, and the output stays untouched at -1.
    nxhost::injectFault("UF_ask_application_module", nxhost::FaultKind::ErrorStatus, 77);
    int module = -1;
    EXPECT_EQ(UF_ask_application_module(&module), 77);
    EXPECT_EQ(module, -1);
    // The call after the fault no longer returns 77, and a null output pointer is refused as a bad
    // first parameter.
    EXPECT_EQ(UF_ask_application_module(nullptr), UF_err_bad_parameter_number_1);
}

TEST_F(CamTest, CamSessionOnceStartedStaysStarted) {
    // Preset to TRUE, so reading FALSE shows the call really wrote the answer.
    logical started = TRUE;
    ASSERT_EQ(UF_CAM_is_session_initialized(&started), 0);
    EXPECT_EQ(started, FALSE);

    ASSERT_EQ(UF_CAM_init_session(), 0);
    ASSERT_EQ(UF_CAM_is_session_initialized(&started), 0);
    EXPECT_EQ(started, TRUE);
    EXPECT_TRUE(nxhost::camSessionStarted());

    // A second start returns 0 and keeps the session started.
    EXPECT_EQ(UF_CAM_init_session(), 0) << "starting a started session is no fault";
    ASSERT_EQ(UF_CAM_is_session_initialized(&started), 0);
    EXPECT_EQ(started, TRUE);

    nxhost::resetSession();
    EXPECT_FALSE(nxhost::camSessionStarted());
}

TEST_F(CamTest, FailedSessionStartLeavesTheSessionUnstarted) {
    // Only the start fails, with status 1101, and the session is then still reported unstarted.
    nxhost::injectFault("UF_CAM_init_session", nxhost::FaultKind::ErrorStatus, 1101);
    EXPECT_EQ(UF_CAM_init_session(), 1101);
    logical started = TRUE;
    ASSERT_EQ(UF_CAM_is_session_initialized(&started), 0);
    EXPECT_EQ(started, FALSE);

    nxhost::injectFault("UF_CAM_is_session_initialized", nxhost::FaultKind::ErrorStatus, 9);
    EXPECT_EQ(UF_CAM_is_session_initialized(&started), 9);

    // After the two one-call faults, an ordinary start succeeds.
    EXPECT_EQ(UF_CAM_init_session(), 0) << "the fault was for one call only";
    EXPECT_TRUE(nxhost::camSessionStarted());
}

TEST_F(CamTest, OutsideTheCamSessionTheHostShowsNoSetup) {
    openSamplePart();
    // Preset to a non-null value, so NULL_TAG afterwards shows ask_setup succeeded and wrote "no
    // setup" rather than leaving the value alone.
    tag_t setup = 1234;
    ASSERT_EQ(UF_SETUP_ask_setup(&setup), 0);
    EXPECT_EQ(setup, NULL_TAG);

    NXOpen::Part* work = NXOpen::Session::GetSession()->Parts()->Work();
    // The part has a setup but manufacturing was not entered, so NXOpen refuses the setup with
    // UF_CAM_err_not_initialized.
    try {
        work->CAMSetup();
        FAIL() << "the setup was handed out outside the CAM session";
    } catch (const NXOpen::NXException& e) {
        EXPECT_EQ(e.ErrorCode(), UF_CAM_err_not_initialized);
    }
    int count = -1;
    char** types = nullptr;
    allowHostErrors();
    // A refused query still resets its outputs: count 0 and no list.
    EXPECT_EQ(UF_CAM_opt_ask_types(&count, &types), UF_CAM_err_not_initialized);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(types, nullptr);
}

TEST_F(CamTest, InTheCamSessionTheSetupAndItsProgramRootAreFound) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    tag_t setup = NULL_TAG;
    ASSERT_EQ(UF_SETUP_ask_setup(&setup), 0);
    ASSERT_NE(setup, NULL_TAG);
    // The UF tag and the NXOpen setup's tag name the same object.
    EXPECT_EQ(setup, part.CAMSetup()->Tag());

    tag_t root = NULL_TAG;
    ASSERT_EQ(UF_SETUP_ask_program_root(setup, &root), 0);
    EXPECT_EQ(root, group("NC_PROGRAM").Tag());

    // The root is the root by its place, whatever it is called.
    group("NC_PROGRAM").SetName("ALL_PROGRAMS");
    // After renaming NC_PROGRAM, the root is still found, now as ALL_PROGRAMS.
    ASSERT_EQ(UF_SETUP_ask_program_root(setup, &root), 0);
    EXPECT_EQ(root, group("ALL_PROGRAMS").Tag());

    // root holds a group's tag here; passing it as the setup fails with UF_err_bad_tag and clears
    // root to NULL_TAG.
    EXPECT_EQ(UF_SETUP_ask_program_root(root, &root), UF_err_bad_tag) << "a group is not a setup";
    EXPECT_EQ(root, NULL_TAG);
}

// A part with no setup: ask_setup succeeds with NULL_TAG, while NXOpen and the template query fail
// with UF_CAM_err_no_setup rather than not_initialized, because the CAM session is started here.
TEST_F(CamTest, APartWithoutSetupHasNone) {
    NXOpen::Part& part = openPlainPart();
    enterManufacturing();
    tag_t setup = 1234;
    ASSERT_EQ(UF_SETUP_ask_setup(&setup), 0);
    EXPECT_EQ(setup, NULL_TAG);
    try {
        part.CAMSetup();
        FAIL() << "a part without a setup handed one out";
    } catch (const NXOpen::NXException& e) {
        EXPECT_EQ(e.ErrorCode(), UF_CAM_err_no_setup);
    }
    int count = -1;
    char** types = nullptr;
    EXPECT_EQ(UF_CAM_opt_ask_types(&count, &types), UF_CAM_err_no_setup);
    EXPECT_EQ(types, nullptr);
}

// No part is opened, so there is no work part, and ask_setup reports NULL_TAG with success.
TEST_F(CamTest, NoWorkPartMeansNoSetup) {
    enterManufacturing();
    tag_t setup = 1234;
    ASSERT_EQ(UF_SETUP_ask_setup(&setup), 0);
    EXPECT_EQ(setup, NULL_TAG);
}

TEST_F(CamTest, SetupDiesWithItsPart) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    const tag_t setup = part.CAMSetup()->Tag();
    const tag_t program = group("PROGRAM").Tag();
    // Closing the part takes its setup and groups with it: the setup tag becomes a bad tag, and
    // the group's tag is no longer found.
    NXOpen::Session::GetSession()->Parts()->Close(&part);
    tag_t root = 1;
    EXPECT_EQ(UF_SETUP_ask_program_root(setup, &root), UF_err_bad_tag);
    EXPECT_EQ(nxhost::findTag(program), nullptr);
}

}  // namespace
