/*
 * Tests the CAM object navigator calls: the selection handed out as a tag list, the current view,
 * the refresh and expand counters, and refusal outside the CAM session. nxhost::selectInNavigator
 * and scripted user actions set the selection. UF_UI_ONT_ask_selected_nodes hands it back in the
 * view's order as a host allocation that the caller frees, and askSelectedNames turns it into
 * names. Tests that need a working navigator open the sample part and call enterManufacturing,
 * because the navigator shows the setup of the work part. Injected faults and scripted dialogs
 * cover failures and selections made while a dialog is open.
 */
#include <functional>
#include <memory>

#include "CamTestSupport.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "core/Tags.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf_cam.h"
#include "uf/uf_ui_ont.h"
#include "ui/DialogLayout.hxx"

namespace {

using camtest::CamTest;

// The selection as UF_UI_ONT_ask_selected_nodes hands it out, by name; the list goes back to the host.
std::vector<std::string> askSelectedNames() {
    // Starting at -1 means the loop reads nothing if the call leaves the count unset.
    int count = -1;
    tag_t* nodes = nullptr;
    EXPECT_EQ(UF_UI_ONT_ask_selected_nodes(&count, &nodes), 0);
    std::vector<std::string> names;
    // findTag maps each tag to its object; names come back as the model holds them, which is why
    // lower-case input such as aabb reads back as AABB.
    for (int i = 0; i < count; ++i) names.push_back(dynamic_cast<NXOpen::NXObject*>(nxhost::findTag(nodes[i]))->Name().str());
    // The node list is one host block; giving it back keeps outstandingAllocations at zero for the
    // fixture's check.
    UF_free(nodes);
    return names;
}

using Names = std::vector<std::string>;

// One navigator call to try without a CAM session: a label that also names the test, the call
// returning its status, and the prefix expected in the host error.
struct NavigatorCall {
    const char* name;
    std::function<int()> call;
    const char* hostCall;  // as the host error names it
};

void PrintTo(const NavigatorCall& call, std::ostream* out) { *out << call.name; }

class NavigatorOutsideCam : public CamTest, public ::testing::WithParamInterface<NavigatorCall> {};

// Outside manufacturing the navigator does not exist: the call answers its status and, since a
// command may answer that silently, says why in a host error naming the call.
TEST_P(NavigatorOutsideCam, IsRefusedWithoutTheCamSession) {
    // enterManufacturing is not called, so the CAM session is not started.
    openSamplePart();
    allowHostErrors();
    EXPECT_EQ(GetParam().call(), UF_CAM_err_not_initialized);
    const std::vector<nxhost::HostEvent> errors = nxhost::eventsOf(nxhost::EventKind::HostError);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 checks that the error text begins with the call name and the reason.
    EXPECT_EQ(errors.front().text.rfind(std::string(GetParam().hostCall) + ": the CAM session is not started", 0), 0u)
        << errors.front().text;
}

INSTANTIATE_TEST_SUITE_P(
    Navigator, NavigatorOutsideCam,
    ::testing::Values(NavigatorCall{"AskSelectedNodes",
                                    [] {
                                        int count = -1;
                                        tag_t* nodes = nullptr;
                                        int status = UF_UI_ONT_ask_selected_nodes(&count, &nodes);
                                        // The status counts only if the outputs were cleared to 0
                                        // and null; otherwise -1 fails the comparison.
                                        return (count == 0 && nodes == nullptr) ? status : -1;
                                    },
                                    "UF_UI_ONT_ask_selected_nodes"},
                      NavigatorCall{"AskView", [] { UF_UI_ONT_view_t view = 0; return UF_UI_ONT_ask_view(&view); }, "UF_UI_ONT_ask_view"},
                      NavigatorCall{"SwitchView", [] { return UF_UI_ONT_switch_view(UF_UI_ONT_PROGRAM_VIEW); }, "UF_UI_ONT_switch_view"},
                      NavigatorCall{"Refresh", [] { return UF_UI_ONT_refresh(); }, "UF_UI_ONT_refresh"},
                      NavigatorCall{"ExpandView", [] { return UF_UI_ONT_expand_view(); }, "UF_UI_ONT_expand_view"}),
    [](const ::testing::TestParamInfo<NavigatorCall>& param) { return std::string(param.param.name); });

TEST_F(CamTest, SelectionComesBackInTheOrderTheViewShowsIt) {
    openSamplePart();
    enterManufacturing();
    // Mixed case and a repeated PROGRAM are given in any order; the result drops the duplicate and
    // follows the program view's order: PROGRAM, CAVITY_MILL, ZLEVEL_PROFILE, AABB.
    nxhost::selectInNavigator({"ZLEVEL_PROFILE", "aabb", "PROGRAM", "cavity_mill", "PROGRAM"});
    EXPECT_EQ(askSelectedNames(), (Names{"PROGRAM", "CAVITY_MILL", "ZLEVEL_PROFILE", "AABB"}));
    EXPECT_EQ(nxhost::navigatorSelection(), (Names{"PROGRAM", "CAVITY_MILL", "ZLEVEL_PROFILE", "AABB"}));

    nxhost::selectInNavigator({"NC_PROGRAM"});
    EXPECT_EQ(askSelectedNames(), Names{"NC_PROGRAM"}) << "a new selection replaces the old one";
}

TEST_F(CamTest, NothingSelectedHandsOutNoList) {
    openSamplePart();
    enterManufacturing();
    int count = -1;
    // nodes starts non-null, so the check below proves that the call writes null.
    tag_t* nodes = reinterpret_cast<tag_t*>(&count);
    ASSERT_EQ(UF_UI_ONT_ask_selected_nodes(&count, &nodes), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(nodes, nullptr);
    // With nothing selected no list is handed out, so nothing is left to free.
    EXPECT_EQ(nxhost::outstandingAllocations(), 0u);
}

TEST_F(CamTest, SwitchingTheViewKeepsWhatTheNewViewShows) {
    openSamplePart();
    enterManufacturing();
    UF_UI_ONT_view_t view = -1;
    ASSERT_EQ(UF_UI_ONT_ask_view(&view), 0);
    // The sample part opens in the program view.
    EXPECT_EQ(view, UF_UI_ONT_PROGRAM_VIEW);

    nxhost::selectInNavigator({"PROGRAM", "DRILLING", "CAVITY_MILL"});
    // In the tool view the PROGRAM group has no node, so it drops out of the selection; the two
    // operations stay, reordered as the tool view lists them.
    ASSERT_EQ(UF_UI_ONT_switch_view(UF_UI_ONT_TOOL_VIEW), 0);
    ASSERT_EQ(UF_UI_ONT_ask_view(&view), 0);
    EXPECT_EQ(view, UF_UI_ONT_TOOL_VIEW);
    EXPECT_EQ(askSelectedNames(), (Names{"CAVITY_MILL", "DRILLING"})) << "operations show in every view, program groups do not";

    nxhost::selectInNavigator({"DRILLING", "D52R5", "ZLEVEL_PROFILE"});
    EXPECT_EQ(askSelectedNames(), (Names{"D52R5", "ZLEVEL_PROFILE", "DRILLING"})) << "tool view order";

    ASSERT_EQ(UF_UI_ONT_switch_view(UF_UI_ONT_PROGRAM_VIEW), 0);
    // Back in the program view the tool D52R5 drops out, and the two operations remain in
    // program-view order.
    EXPECT_EQ(askSelectedNames(), (Names{"ZLEVEL_PROFILE", "DRILLING"}));

    // 4 is not a known view, so the first parameter is refused and the view stays as it was.
    EXPECT_EQ(UF_UI_ONT_switch_view(4), UF_err_bad_parameter_number_1);
    EXPECT_EQ(nxhost::navigatorView(), UF_UI_ONT_PROGRAM_VIEW);
}

TEST_F(CamTest, SelectingWhatTheNavigatorDoesNotShowIsRefused) {
    openSamplePart();
    enterManufacturing();
    // The later selections are refused as a whole: one name the view cannot show keeps CAVITY7 as
    // the selection.
    nxhost::selectInNavigator({"CAVITY7"});
    EXPECT_THROW(nxhost::selectInNavigator({"PROGRAM", "D52R5"}), std::runtime_error) << "a tool group in the program view";
    EXPECT_THROW(nxhost::selectInNavigator({"NO_SUCH_GROUP"}), std::runtime_error);
    EXPECT_EQ(nxhost::navigatorSelection(), Names{"CAVITY7"}) << "a refused selection changes nothing";

    // The plain part becomes the work part, and the navigator follows it to a part without a
    // setup.
    openPlainPart();
    EXPECT_THROW(nxhost::selectInNavigator({"CAVITY7"}), std::runtime_error) << "the work part has no setup";
    EXPECT_TRUE(askSelectedNames().empty()) << "the navigator shows the work part's setup";
}

TEST_F(CamTest, ClosedPartsLeaveNothingSelected) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    nxhost::selectInNavigator({"PROGRAM"});
    // Closing the part whose setup held the selection leaves askSelectedNames with nothing to
    // return.
    NXOpen::Session::GetSession()->Parts()->Close(&part);
    EXPECT_TRUE(askSelectedNames().empty());
}

TEST_F(CamTest, RefreshAndExpandAreCounted) {
    openSamplePart();
    enterManufacturing();
    EXPECT_EQ(UF_UI_ONT_refresh(), 0);
    EXPECT_EQ(UF_UI_ONT_refresh(), 0);
    EXPECT_EQ(UF_UI_ONT_expand_view(), 0);
    EXPECT_EQ(nxhost::navigatorRefreshCount(), 2);
    EXPECT_EQ(nxhost::navigatorExpandCount(), 1);

    nxhost::injectFault("UF_UI_ONT_refresh", nxhost::FaultKind::ErrorStatus, 5);
    // The injected status 5 comes back, and the failed refresh is not counted.
    EXPECT_EQ(UF_UI_ONT_refresh(), 5);
    EXPECT_EQ(nxhost::navigatorRefreshCount(), 2);
}

TEST_F(CamTest, FailedSelectionQueryHandsOutNoList) {
    openSamplePart();
    enterManufacturing();
    nxhost::selectInNavigator({"PROGRAM"});
    // The injected status 8 comes back, and the outputs are still cleared, so the caller has
    // nothing to free.
    nxhost::injectFault("UF_UI_ONT_ask_selected_nodes", nxhost::FaultKind::ErrorStatus, 8);
    int count = -1;
    tag_t* nodes = nullptr;
    EXPECT_EQ(UF_UI_ONT_ask_selected_nodes(&count, &nodes), 8);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(nodes, nullptr);
}

// A dialog whose Apply and OK write down what the navigator has selected, the way a CAM command
// reads it.
class SelectionProbe {
public:
    // The dialog is built from the layout read from disk. Only an apply handler is registered, yet
    // the scripted test expects three records for apply, apply and ok, so OK runs it too.
    explicit SelectionProbe(const std::string& layoutPath) {
        dialog_ = std::make_unique<NXOpen::BlockStyler::BlockDialog>("probe.dlx", nxhost::readDialogLayout(layoutPath, "probe.dlx"));
        dialog_->AddApplyHandler(NXOpen::make_callback(this, &SelectionProbe::apply));
    }
    // Records the navigator selection as it stands when the handler runs.
    int apply() {
        seen.push_back(askSelectedNames());
        return 0;
    }
    std::unique_ptr<NXOpen::BlockStyler::BlockDialog> dialog_;
    // One entry per apply or OK, in order.
    std::vector<Names> seen;
};

TEST_F(CamTest, TheScriptedUserSelectsInTheNavigatorBesideADialog) {
    openSamplePart();
    enterManufacturing();
    const std::string layout = scratch().file("probe.dlx");
    // A layout with one string block is enough to have a dialog to show.
    nxhost::testing::writeFile(layout, R"(<dialog title="Probe"><block id="note" type="String"/></dialog>)");

    // Queued before Show, which plays the actions while the dialog is up; names are matched
    // regardless of case, as cavity7 shows.
    std::vector<nxhost::UserAction> script = nxhost::parseScript(
        "navigator select cavity7 PROGRAM\n"
        "apply\n"
        "navigator view tool\n"
        "apply\n"
        "navigator clear\n"
        "ok\n");
    for (nxhost::UserAction& action : script) nxhost::user().add(std::move(action));

    SelectionProbe probe(layout);
    EXPECT_EQ(probe.dialog_->Show(), NXOpen::BlockStyler::BlockDialog::DialogResponseOk);
    ASSERT_EQ(probe.seen.size(), 3u);
    // Reported in program-view order, not in the order the script named them.
    EXPECT_EQ(probe.seen[0], (Names{"PROGRAM", "CAVITY7"}));
    // After the switch to the tool view, the program groups are no longer selectable.
    EXPECT_TRUE(probe.seen[1].empty()) << "program groups are not shown in the tool view";
    EXPECT_TRUE(probe.seen[2].empty());
    // The view the script chose outlasts the dialog.
    EXPECT_EQ(nxhost::navigatorView(), UF_UI_ONT_TOOL_VIEW);
}

TEST_F(CamTest, ANavigatorActionTheUserCannotDoIsAScriptError) {
    // Three of the queued navigator actions are expected to fail as script errors.
    allowScriptErrors();
    openSamplePart();
    enterManufacturing();
    const std::string layout = scratch().file("probe.dlx");
    nxhost::testing::writeFile(layout, R"(<dialog title="Probe"><block id="note" type="String"/></dialog>)");
    nxhost::user().add(nxhost::navigatorSelectAction({"CAVITY7"}));
    nxhost::user().add(nxhost::navigatorSelectAction({"NO_SUCH_GROUP"}));
    nxhost::user().add({"navigator", {"view", "sideways"}});
    nxhost::user().add({"navigator", {"select"}});
    // Apply records once; cancel closes without running the handler, so one record is expected.
    nxhost::user().apply();
    nxhost::user().cancel();

    SelectionProbe probe(layout);
    probe.dialog_->Show();
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0], Names{"CAVITY7"}) << "the refused actions changed nothing";
    const std::vector<std::string> errors = scriptErrors();
    // The errors arrive in the order of the actions that caused them.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("shows no node NO_SUCH_GROUP"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no view sideways"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("needs the names"), std::string::npos) << errors[2];
}

TEST(NavigatorScript, TheNavigatorVerbNeedsWhatToDo) {
    // navigator with no subcommand is a parse error; a quoted "B C" stays one argument after
    // select.
    EXPECT_THROW(nxhost::parseScript("navigator\n"), std::runtime_error);
    const std::vector<nxhost::UserAction> actions = nxhost::parseScript("navigator select A \"B C\"\n");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].args, (Names{"select", "A", "B C"}));
}

}  // namespace
