// The part description `nxhost info` prints and the change report compares is made whatever bytes a
// feature's parameters hold.
#include <nlohmann/json.hpp>

#include "HostTest.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/HostSession.hxx"

namespace {

using nxhost::testing::HostTest;

// Parameters that are not UTF-8 (as a damaged or foreign part could carry) are described with the
// bad bytes replaced, never by an exception that would take the whole transcript with it.
TEST_F(HostTest, ADescriptionShowsParametersThatAreNotUtf8Replaced) {
    nxhost::testing::ScratchDir scratch;
    const std::string path = scratch.file("text.prt");
    nxhost::createEmptyPartFile(path, 1);
    auto* part = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(path));
    ASSERT_NE(part, nullptr);
    nxhost::ModelSection& model = nxhost::modelOf(*part);
    model.addFeature("TEXT", {}, {{"text", "Zentrik\xFC"}, {"font", "Arial"}, {"height", 5}, {"widthScale", 100}});
    model.addFeature("SET", {}, {{"members", {"a\xBB\xAA"}}});
    std::string description;
    ASSERT_NO_THROW(description = nxhost::describePart(*part));
    EXPECT_NE(description.find(", text \"Zentrik\xEF\xBF\xBD\" in Arial, height 5"), std::string::npos) << description;
    EXPECT_NE(description.find(", members \"a\xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos) << description;
}

}  // namespace
