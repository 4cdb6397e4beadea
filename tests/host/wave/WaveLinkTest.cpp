// WAVE links of the stand-in: the copy is a real body in the target part, placed by the transform;
// an associative link follows its source on update, a broken one does not; links are saved naming
// their source relative to their part's folder, follow a source saved under a new name, and a
// link whose source cannot be found is reported broken. A copy that would leave the modelling
// range is refused, and so is a part file whose link names no source file.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartSaveStatus.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf_modl.h"
#include "uf/uf_obj.h"
#include "uf/uf_wave.h"
#include "wave/Transforms.hxx"

namespace {

using NXOpen::Point3d;
using nxhost::testing::ModelTest;
using nxhost::testing::UfSession;

class WaveLinks : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        source_ = &part();
        target_ = &nxhost::testing::openNewModelPart(scratch().file("target.prt"));
        NXOpen::Session::GetSession()->Parts()->SetDisplay(source_);
        body_ = nxhost::createBlock(*source_, Point3d(10, 20, 30), 40, 30, 10);
    }

    static std::string box(NXOpen::Body& body) {
        double values[6];
        EXPECT_EQ(UF_MODL_ask_bounding_box(body.Tag(), values), 0);
        std::string text;
        for (double value : values) text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(std::lround(value)));
        return text;
    }

    NXOpen::Part* source_ = nullptr;
    NXOpen::Part* target_ = nullptr;
    NXOpen::Body* body_ = nullptr;
};

TEST_F(WaveLinks, TheCopyIsABodyOfTheTargetPart) {
    UfSession uf;
    tag_t feature = NULL_TAG;
    ASSERT_EQ(UF_WAVE_create_linked_body(body_->Tag(), NULL_TAG, target_->Tag(), true, &feature), 0);
    ASSERT_EQ(target_->Bodies()->ToArray().size(), 1u);
    EXPECT_EQ(box(*target_->Bodies()->ToArray().front()), "10 20 30 50 50 40");
    tag_t source = NULL_TAG;
    ASSERT_EQ(UF_WAVE_ask_link_source(feature, false, &source), 0);
    EXPECT_EQ(source, body_->Tag());
    const tag_t bodyTag = body_->Tag();
    EXPECT_EQ(UF_OBJ_ask_status(bodyTag), UF_OBJ_ALIVE);
    EXPECT_EQ(UF_OBJ_delete_object(bodyTag), 0);
    EXPECT_EQ(UF_OBJ_ask_status(bodyTag), UF_OBJ_DELETED);
    EXPECT_EQ(target_->Bodies()->ToArray().size(), 1u) << "the copy outlives its source";
}

TEST_F(WaveLinks, AnAssociativeCopyFollowsItsSourceAndABrokenOneDoesNot) {
    UfSession uf;
    tag_t kept = NULL_TAG;
    tag_t broken = NULL_TAG;
    ASSERT_EQ(UF_WAVE_create_linked_body(body_->Tag(), NULL_TAG, target_->Tag(), true, &kept), 0);
    ASSERT_EQ(UF_WAVE_create_linked_body(body_->Tag(), NULL_TAG, target_->Tag(), true, &broken), 0);
    ASSERT_EQ(UF_WAVE_set_link_data(broken, NULL_TAG, NULL_TAG, false), 0);
    tag_t source = body_->Tag();
    ASSERT_EQ(UF_WAVE_ask_link_source(broken, false, &source), 0);
    EXPECT_EQ(source, NULL_TAG);

    nxhost::createEdgeBlend(*body_->GetEdges().front(), 3.0);
    ASSERT_EQ(UF_MODL_update(), 0);
    const auto copies = target_->Bodies()->ToArray();
    ASSERT_EQ(copies.size(), 2u);
    // The blended copy has more faces than the block's six; the broken copy keeps six.
    std::size_t blended = 0;
    for (NXOpen::Body* copy : copies) blended += copy->GetFaces().size() > 6 ? 1 : 0;
    EXPECT_EQ(blended, 1u);
    EXPECT_EQ(UF_WAVE_set_link_data(NULL_TAG, NULL_TAG, NULL_TAG, false), UF_WAVE_err_not_a_link);
}

TEST_F(WaveLinks, LinksAreSavedAndFollowTheirSourceAfterLoading) {
    const std::string targetPath = target_->FullPath().str();
    const std::string sourcePath = source_->FullPath().str();
    {
        UfSession uf;
        tag_t feature = NULL_TAG;
        ASSERT_EQ(UF_WAVE_create_linked_body(body_->Tag(), NULL_TAG, target_->Tag(), false, &feature), 0);
    }
    source_->Save();
    target_->Save();
    nxhost::resetSession();
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    auto* source = dynamic_cast<NXOpen::Part*>(parts->Open(sourcePath));
    auto* target = dynamic_cast<NXOpen::Part*>(parts->Open(targetPath));
    parts->SetDisplay(source);
    ASSERT_TRUE(source && target);
    EXPECT_NE(nxhost::describePart(*target).find("associative"), std::string::npos) << nxhost::describePart(*target);
    nxhost::createEdgeBlend(*source->Bodies()->ToArray().front()->GetEdges().front(), 3.0);
    UfSession uf;
    ASSERT_EQ(UF_MODL_update(), 0);
    EXPECT_GT(target->Bodies()->ToArray().front()->GetFaces().size(), 6u);
}

std::string linkedSourceFile(const std::string& partFile) {
    return nlohmann::json::parse(nxhost::testing::readFile(partFile))["sections"]["links"][0]["sourceFile"].get<std::string>();
}

NXOpen::Part* openPart(const std::string& path) {
    return dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(path));
}

// Whether the linked copy in the part has taken its source's blend (a block has six faces).
bool followedTheBlend(NXOpen::Part& target) {
    return target.Bodies()->ToArray().size() == 1 && target.Bodies()->ToArray().front()->GetFaces().size() > 6;
}

// The link names its source relative to the folder of the file written, so the folder can move
// as a whole; the target saved elsewhere names it from there.
TEST_F(WaveLinks, ALinkNamesItsSourceRelativeToItsPartsFolder) {
    {
        UfSession uf;
        tag_t feature = NULL_TAG;
        ASSERT_EQ(UF_WAVE_create_linked_body(body_->Tag(), NULL_TAG, target_->Tag(), false, &feature), 0);
    }
    source_->Save();
    target_->Save();
    EXPECT_EQ(linkedSourceFile(target_->FullPath().str()), "model.prt");
    EXPECT_EQ(nxhost::testing::readFile(target_->FullPath().str()).find(scratch().path()), std::string::npos)
        << "no absolute path in the file";
    std::filesystem::create_directories(scratch().file("deeper/down"));
    delete target_->SaveAs(scratch().file("deeper/down/target.prt"));
    EXPECT_EQ(linkedSourceFile(scratch().file("deeper/down/target.prt")), "../../model.prt");
    EXPECT_NE(nxhost::describePart(*target_).find("from body:0 of ../../model.prt, moved by (0, 0, 0), associative"),
              std::string::npos)
        << nxhost::describePart(*target_);

    // Moved to another folder, the pair still holds: the copy follows its source on an update.
    nxhost::resetSession();
    nxhost::testing::ScratchDir elsewhere;
    const std::string moved = elsewhere.file("project");
    std::filesystem::rename(scratch().path(), moved);
    std::filesystem::create_directories(scratch().path());  // the scratch folder removes itself
    NXOpen::Part* source = openPart(moved + "/model.prt");
    NXOpen::Part* target = openPart(moved + "/deeper/down/target.prt");
    ASSERT_TRUE(source && target);
    NXOpen::Session::GetSession()->Parts()->SetDisplay(source);
    EXPECT_NE(nxhost::describePart(*target).find("associative"), std::string::npos) << nxhost::describePart(*target);
    nxhost::createEdgeBlend(*source->Bodies()->ToArray().front()->GetEdges().front(), 3.0);
    UfSession uf;
    ASSERT_EQ(UF_MODL_update(), 0);
    EXPECT_TRUE(followedTheBlend(*target));
}

// Files that name the source by its absolute path, as links were saved before, still load and
// follow their source; the next save names it relative.
TEST_F(WaveLinks, ALinkSavedWithAnAbsolutePathStillFollowsItsSource) {
    {
        UfSession uf;
        tag_t feature = NULL_TAG;
        ASSERT_EQ(UF_WAVE_create_linked_body(body_->Tag(), NULL_TAG, target_->Tag(), false, &feature), 0);
    }
    const std::string targetPath = target_->FullPath().str();
    const std::string sourcePath = source_->FullPath().str();
    source_->Save();
    target_->Save();
    nlohmann::json file = nlohmann::json::parse(nxhost::testing::readFile(targetPath));
    file["sections"]["links"][0]["sourceFile"] = sourcePath;
    nxhost::testing::writeFile(targetPath, file.dump(2));

    nxhost::resetSession();
    NXOpen::Part* source = openPart(sourcePath);
    NXOpen::Part* target = openPart(targetPath);
    ASSERT_TRUE(source && target);
    NXOpen::Session::GetSession()->Parts()->SetDisplay(source);
    nxhost::createEdgeBlend(*source->Bodies()->ToArray().front()->GetEdges().front(), 3.0);
    {
        UfSession uf;
        ASSERT_EQ(UF_MODL_update(), 0);
    }
    EXPECT_TRUE(followedTheBlend(*target));
    target->Save();
    EXPECT_EQ(linkedSourceFile(targetPath), "model.prt");
}

// A source part saved under a new name stays the source: the linking part names the new file and
// is to be saved. A link whose source file is gone is broken, never associative.
TEST_F(WaveLinks, ALinkFollowsItsSourceToANewNameAndIsBrokenWithoutIt) {
    tag_t feature = NULL_TAG;
    {
        UfSession uf;
        ASSERT_EQ(UF_WAVE_create_linked_body(body_->Tag(), NULL_TAG, target_->Tag(), false, &feature), 0);
    }
    const std::string targetPath = target_->FullPath().str();
    source_->Save();
    target_->Save();

    // Loaded from their files, then the source saved under a new name.
    nxhost::resetSession();
    NXOpen::Part* source = openPart(scratch().file("model.prt"));
    NXOpen::Part* target = openPart(targetPath);
    ASSERT_TRUE(source && target);
    EXPECT_FALSE(target->IsModified());
    const std::unique_ptr<NXOpen::PartSaveStatus> status(source->SaveAs(scratch().file("model2.prt")));
    ASSERT_EQ(status->NumberUnsavedParts(), 0);
    EXPECT_TRUE(target->IsModified()) << "the part that links to it names the new file";
    EXPECT_NE(nxhost::describePart(*target).find("of model2.prt, moved by (0, 0, 0), associative"), std::string::npos)
        << nxhost::describePart(*target);
    {
        UfSession uf;
        tag_t sourceBody = NULL_TAG;
        ASSERT_EQ(UF_WAVE_ask_link_source(target->Features()->ToArray().front()->Tag(), false, &sourceBody), 0);
        EXPECT_EQ(sourceBody, source->Bodies()->ToArray().front()->Tag());
    }
    target->Save();
    EXPECT_EQ(linkedSourceFile(targetPath), "model2.prt");

    // Opened alone, a link whose source file is there is associative; once it is gone, broken.
    struct Case {
        const char* why;
        const char* removed;
        const char* state;
    };
    for (const Case& c : {Case{"source there", nullptr, "of model2.prt, moved by (0, 0, 0), associative\n"},
                          Case{"source gone", "model2.prt", "of model2.prt, moved by (0, 0, 0), link broken (source not found)\n"}}) {
        SCOPED_TRACE(c.why);
        nxhost::resetSession();
        if (c.removed) std::filesystem::remove(scratch().file(c.removed));
        NXOpen::Part* alone = openPart(targetPath);
        ASSERT_NE(alone, nullptr);
        const std::string info = nxhost::describePart(*alone);
        EXPECT_NE(info.find(c.state), std::string::npos) << info;
        EXPECT_EQ(info.find("associative") != std::string::npos, c.removed == nullptr) << info;
    }
}

// A copy its transform would carry out of the modelling range is refused: the call answers a
// status, and a host error line names the call and the range. No copy is added or moved.
TEST_F(WaveLinks, ACopyCarriedOutOfTheModellingRangeIsRefusedWithAHostError) {
    allowHostErrors();
    UfSession uf;
    gp_Trsf far;
    far.SetTranslation(gp_Vec(999990, 0, 0));
    const tag_t farAway = nxhost::addTransform(far).Tag();
    tag_t kept = NULL_TAG;
    ASSERT_EQ(UF_WAVE_create_linked_body(body_->Tag(), NULL_TAG, target_->Tag(), true, &kept), 0);
    // A changed source is copied again when its link is updated.
    nxhost::createEdgeBlend(*body_->GetEdges().front(), 3.0);
    const struct {
        const char* call;
        std::function<int()> run;
    } cases[] = {
        {"UF_WAVE_create_linked_body",
         [&] {
             tag_t feature = NULL_TAG;
             return UF_WAVE_create_linked_body(body_->Tag(), farAway, target_->Tag(), true, &feature);
         }},
        {"UF_WAVE_set_link_data", [&] { return UF_WAVE_set_link_data(kept, body_->Tag(), farAway, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const std::size_t errorsBefore = nxhost::eventsOf(nxhost::EventKind::HostError).size();
        EXPECT_NE(c.run(), 0);
        const std::vector<nxhost::HostEvent> errors = nxhost::eventsOf(nxhost::EventKind::HostError);
        ASSERT_EQ(errors.size(), errorsBefore + 1) << transcript();
        EXPECT_EQ(errors.back().text.rfind(std::string(c.call) + ": ", 0), 0u) << errors.back().text;
        EXPECT_NE(errors.back().text.find("outside the modelling range of ±1000000 mm"), std::string::npos) << errors.back().text;
        ASSERT_EQ(target_->Bodies()->ToArray().size(), 1u);
        EXPECT_EQ(box(*target_->Bodies()->ToArray().front()), "10 20 30 50 50 40");
    }
}

// A link must name the file of its source: a part file holding one that names none is refused.
TEST_F(WaveLinks, APartFileWhoseLinkNamesNoSourceFileIsRefused) {
    {
        UfSession uf;
        tag_t feature = NULL_TAG;
        ASSERT_EQ(UF_WAVE_create_linked_body(body_->Tag(), NULL_TAG, target_->Tag(), false, &feature), 0);
    }
    const std::string targetPath = target_->FullPath().str();
    source_->Save();
    target_->Save();
    const nlohmann::json saved = nlohmann::json::parse(nxhost::testing::readFile(targetPath));
    const struct {
        const char* why;
        nlohmann::json sourceFile;
    } cases[] = {{"an empty name", ""}, {"a number", 7}, {"no name", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        nlohmann::json edited = saved;
        nlohmann::json& link = edited["sections"]["links"][0];
        if (c.sourceFile.is_null())
            link.erase("sourceFile");
        else
            link["sourceFile"] = c.sourceFile;
        nxhost::testing::writeFile(targetPath, edited.dump());
        nxhost::resetSession();
        try {
            openPart(targetPath);
            ADD_FAILURE() << "the part was opened";
        } catch (const NXOpen::NXException& e) {
            EXPECT_NE(std::string(e.what()).find("link 1 names no source file"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
