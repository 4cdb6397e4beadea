#include "toolkit/modelling/zentrikToolKits_SmartUnite.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "NXOpen/BodyDumbRule.hxx"
#include "NXOpen/Features/BodyFeature.hxx"
#include "NXOpen/Features/BooleanBuilder.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/Measurement.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/Preferences/PartPreferences.hxx"
#include "NXOpen/ScCollector.hxx"
#include "NXOpen/ScCollectorCollection.hxx"
#include "NXOpen/ScRuleFactory.hxx"
#include "common/DialogFrame.hpp"
#include "common/FormattedText.hpp"
#include "common/OwnedBuilder.hpp"
#include "common/UfSession.hpp"
#include "toolkit/modelling/BodyContact.hpp"
#include "uf/uf_help.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikToolKits_SmartUnite::theSession = nullptr;
UI* zentrikToolKits_SmartUnite::theUI = nullptr;

namespace {

constexpr const char* kHelpMapFile = "C:/NXDev/helpDoc/ContextHelpMap.map";
constexpr const char* kHelpContext = "contexthelp_smartUnite";

Body& bodyOfTag(tag_t tag) {
    auto* body = dynamic_cast<Body*>(NXObjectManager::Get(tag));
    if (body == nullptr) throw std::runtime_error(zentrik::formatText("Object %d is not a body", static_cast<int>(tag)));
    return *body;
}

}  // namespace

zentrikToolKits_SmartUnite::zentrikToolKits_SmartUnite() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolKits_SmartUnite.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_SmartUnite::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_SmartUnite::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_SmartUnite::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_SmartUnite::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_SmartUnite::dialogShown_cb));
    workPart = theSession->Parts()->Work();
}

zentrikToolKits_SmartUnite::~zentrikToolKits_SmartUnite() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolKits_SmartUnite::Show() {
    zentrik::guardCallback(theUI, [&] {
        {
            zentrik::UfSession ufSession;
            UF_HELP_load_map_file(kHelpMapFile);
        }
        theDialog->Show();
    });
    // Closed by Cancel or Close after no Apply: the context pushed when it was shown goes with it.
    zentrik::guardCallback(theUI, [&] { popHelpContext(); });
    return 0;
}

void zentrikToolKits_SmartUnite::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group0 = lookup.find<Group>("group0", "Group");
        bodySelect0 = lookup.find<BodyCollector>("bodySelect0", "BodyCollector");
        double0 = lookup.find<DoubleBlock>("double0", "Double");
        lookup.reportMissing();
        double0->SetValue(workPart->Preferences()->Modeling()->DistanceToleranceData());
    });
}

void zentrikToolKits_SmartUnite::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::UfSession ufSession;
        if (UF_HELP_push_context(kHelpContext) == 0) helpContextPushed_ = true;
    });
}

int zentrikToolKits_SmartUnite::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        popHelpContext();
        const std::vector<TaggedObject*> selected = zentrik::requireBlock(bodySelect0, "bodySelect0").GetSelectedObjects();
        if (selected.empty()) return 0;
        if (selected.size() == 1) {
            theUI->NXMessageBox()->Show("Block Styler", NXMessageBox::DialogTypeError, "Select two bodies to unite at least!");
            return 0;
        }
        std::vector<tag_t> tags;
        for (TaggedObject* body : selected) tags.push_back(body->Tag());
        double accuracy = zentrik::requireBlock(double0, "double0").Value();

        // Most pairs are told apart or together by their boxes and corners; only the rest is measured.
        zentrik::UfSession ufSession;
        zentrik::BodyContact contact(accuracy);
        int result = 0;
        for (std::size_t j = 0; j < tags.size(); ++j) {
            for (std::size_t k = j + 1; k < tags.size(); ++k) {
                if (tags[j] == tags[k]) continue;  // both entries already stand for one body
                Body& target = bodyOfTag(tags[j]);
                Body& tool = bodyOfTag(tags[k]);
                std::optional<bool> touching = contact.touching(target, tool);
                if (!touching) {
                    Point3d onTarget, onTool;
                    // Only bodies that really touch are united; a gap, however small, is a gap.
                    touching = theSession->Measurement()->GetMinimumDistance(&target, &tool, &onTarget, &onTool, &accuracy) == 0.0;
                }
                if (!*touching) continue;
                tag_t united = NULL_TAG;
                result = performUnit(&target, &tool, &united);
                if (result != 0 || united == NULL_TAG) {
                    uc1601(zentrik::formatText("Unite failed for the body %d and %d", static_cast<int>(tags[j]),
                                               static_cast<int>(tags[k]))
                               .c_str(),
                           1);
                    result = 1;
                    continue;
                }
                // Every entry that stood for either body now stands for the united one, so no later
                // pair names a body the unite consumed.
                const tag_t targetTag = tags[j], toolTag = tags[k];
                for (tag_t changed : {targetTag, toolTag, united}) contact.forget(changed);
                std::replace_if(tags.begin(), tags.end(), [&](tag_t tag) { return tag == targetTag || tag == toolTag; }, united);
            }
        }
        return result;
    });
}

int zentrikToolKits_SmartUnite::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

int zentrikToolKits_SmartUnite::update_cb(UIBlock* /*block*/) { return 0; }

PropertyList* zentrikToolKits_SmartUnite::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

int zentrikToolKits_SmartUnite::performUnit(Body* targetBody, Body* toolBody, tag_t* outputBodyTag) {
    try {
        zentrik::OwnedBuilder<Features::BooleanBuilder> builder(
            workPart->Features()->CreateBooleanBuilderUsingCollector(nullptr));
        builder->SetTolerance(zentrik::requireBlock(double0, "double0").Value());
        builder->SetOperation(Features::Feature::BooleanTypeUnite);
        builder->Targets()->Add(targetBody);
        builder->BooleanRegionSelect()->AssignTargets({targetBody});
        ScCollector* tools = workPart->ScCollectors()->CreateCollector();
        BodyDumbRule* rule = workPart->ScRuleFactory()->CreateRuleBodyDumb({toolBody}, true);
        tools->ReplaceRules({rule}, false);
        builder->SetToolBodyCollector(tools);
        auto* feature = dynamic_cast<Features::BodyFeature*>(builder->Commit());
        const std::vector<Body*> bodies = feature ? feature->GetBodies() : std::vector<Body*>();
        *outputBodyTag = bodies.empty() ? NULL_TAG : bodies.front()->Tag();
        return 0;
    } catch (const std::exception& error) {
        zentrik::showBlockStylerError(theUI, error);
        return 1;
    }
}

void zentrikToolKits_SmartUnite::popHelpContext() {
    if (!helpContextPushed_) return;
    helpContextPushed_ = false;
    zentrik::UfSession ufSession;
    UF_HELP_pop_context();
}
