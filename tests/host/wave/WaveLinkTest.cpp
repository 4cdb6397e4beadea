// WAVE links of the stand-in: the copy is a real body in the target part, placed by the transform;
// an associative link follows its source on update, a broken one does not; links are saved.
#include <filesystem>
#include <string>

#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf_modl.h"
#include "uf/uf_obj.h"
#include "uf/uf_wave.h"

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

}  // namespace
