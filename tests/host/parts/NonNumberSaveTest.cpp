// A part file holds numbers only: a value that is not a finite number (which JSON would write as
// null, so that the file no longer opens) stops the save with a message naming where it is, and
// the file on disk stays as it was.
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "NXOpen/NXException.hxx"
#include "TempInstall.hxx"
#include "TestGeometry.hxx"
#include "nxhost/ModelFactory.hxx"
#include "parts/NonNumbers.hxx"
#include "parts/PartContents.hxx"
#include "parts/PartFile.hxx"

namespace {

using nxhost::testing::ModelTest;

// A section holding one value, which a test sets to what no command of the host can make today.
class OneValueSection final : public nxhost::PartSection {
public:
    static constexpr const char* kSectionName = "testOneValue";
    double value = 0.0;
    bool empty() const override { return false; }
    nlohmann::json save() const override { return {{"values", {1.5, value}}}; }
    void load(const nlohmann::json&) override {}
    void describe(std::ostream&) const override {}
};

class NonNumberSave : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        nxhost::PartContents::registerSection(OneValueSection::kSectionName,
                                              [](NXOpen::BasePart&) { return std::make_unique<OneValueSection>(); });
    }
};

TEST_F(NonNumberSave, IsRefusedAndTheFileStaysWhole) {
    nxhost::createPoint(part(), NXOpen::Point3d(1, 2, 3));
    auto& section = part().Contents().section<OneValueSection>();
    section.value = 4.5;
    part().Save();
    const std::string path = part().FullPath().str();
    const std::string saved = nxhost::testing::readFile(path);

    for (double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(value);
        section.value = value;
        try {
            part().Save();
            ADD_FAILURE() << "the save was not refused";
        } catch (const NXOpen::NXException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot save part " + path + ": the value at /sections/testOneValue/values/1 is not a finite number");
        }
        EXPECT_EQ(nxhost::testing::readFile(path), saved);
    }
    section.value = 4.5;
    part().Save();
    EXPECT_EQ(nxhost::testing::readFile(path), saved);
}

TEST(NonNumbers, NamesTheFirstInDocumentOrder) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(nxhost::firstNonNumber(nlohmann::json{{"a", {1, 2.5, "x"}}, {"b", nullptr}}).has_value());
    EXPECT_EQ(nxhost::firstNonNumber(nlohmann::json{{"a", {{{"c", 1.0}}, {{"d", inf}}}}, {"b", inf}}), "/a/1/d");
    EXPECT_EQ(nxhost::firstNonNumber(nlohmann::json(std::nan(""))), "");
    EXPECT_EQ(nxhost::firstNonNumber(nlohmann::json{{"a/b~c", inf}}), "/a~1b~0c");
    // Nesting far deeper than any part holds is walked without running out of stack.
    nlohmann::json deep = inf;
    for (int i = 0; i < 100000; ++i) {
        nlohmann::json outer = nlohmann::json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    const std::optional<std::string> where = nxhost::firstNonNumber(deep);
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(where->size(), 200000u);
}

}  // namespace
