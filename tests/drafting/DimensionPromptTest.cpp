// The modal prompt for drawing dimensions: dimensions of every kind in pick order, nothing else.
#include <string>
#include <vector>

#include "DraftingParts.hxx"
#include "HostTest.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "drafting/annotation/DimensionPrompt.hpp"
#include "nxhost/HostEvents.hxx"
#include "nxhost/ScriptedUser.hxx"

namespace {

// Each test writes a fresh sample part into a scratch folder and opens it as the work part, so
// picks name dimensions of that sample.
class DimensionPromptTest : public nxhost::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        nxhost::testing::writeDraftingSamplePart(scratch_.file("dimensions.prt"));
        nxhost::testing::openWorkPart(scratch_.file("dimensions.prt"));
    }
    static std::string names(const std::vector<NXOpen::TaggedObject*>& objects) {
        std::string text;
        for (NXOpen::TaggedObject* object : objects) {
            auto* dimension = dynamic_cast<NXOpen::Annotations::Dimension*>(object);
            // Names are joined with single blanks in the order returned. Anything that is not a
            // dimension shows as "?", so it cannot pass unseen.
            text += (text.empty() ? "" : " ") + (dimension ? dimension->Name().str() : std::string("?"));
        }
        return text;
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

TEST_F(DimensionPromptTest, TheUserPicksDimensionsOfAnyKind) {
    // The third pick is made by position and resolves to C600, so the result must keep the order
    // of the picks.
    nxhost::user().selectAtPrompt({"R12", "W80", "dimension@40,120,0"});
    EXPECT_EQ(names(zentrik::selectDimensionObjects(*NXOpen::UI::GetUI())), "R12 W80 C600");
    const std::vector<nxhost::HostEvent> prompts = nxhost::eventsOf(nxhost::EventKind::SelectionPrompt);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].title, "Select objects");
    // rfind from position 0 checks that the prompt text starts with this phrase.
    EXPECT_EQ(prompts[0].text.rfind("Select any Dimensions:", 0), 0u) << prompts[0].text;

    nxhost::user().cancel();
    // A cancelled prompt returns an empty list.
    EXPECT_TRUE(zentrik::selectDimensionObjects(*NXOpen::UI::GetUI()).empty());
}

}  // namespace
