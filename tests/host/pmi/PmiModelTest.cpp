// PMI as objects of a part: every kind made as its own class, display instances with tags and views,
// saved with the part and listed by nxhost info, and the host's refusals.
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/Datum.hxx"
#include "NXOpen/Annotations/DatumTarget.hxx"
#include "NXOpen/Annotations/Fcf.hxx"
#include "NXOpen/Annotations/Pmi.hxx"
#include "NXOpen/Annotations/PmiAttributeKinds.hxx"
#include "NXOpen/Annotations/PmiCenterMark.hxx"
#include "NXOpen/Annotations/PmiCenterline3d.hxx"
#include "NXOpen/Annotations/PmiCollection.hxx"
#include "NXOpen/Annotations/PmiCustomSymbol.hxx"
#include "NXOpen/Annotations/PmiDimensionKinds.hxx"
#include "NXOpen/Annotations/PmiFeatureControlFrameBuilder.hxx"
#include "NXOpen/Annotations/PmiLabel.hxx"
#include "NXOpen/Annotations/PmiLineWeld.hxx"
#include "NXOpen/Annotations/PmiManager.hxx"
#include "NXOpen/Annotations/PmiNote.hxx"
#include "NXOpen/Annotations/Region.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/View.hxx"
#include "PmiSample.hxx"
#include "PmiTestSupport.hxx"
#include "core/Tags.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/OpenBuilders.hxx"
#include "pmi/AnnotationRecord.hxx"

namespace {

using namespace NXOpen;
using namespace NXOpen::Annotations;
using pmitest::PmiTest;
using Texts = std::vector<std::string>;

Texts texts(const std::vector<NXString>& strings) {
    Texts all;
    for (const NXString& text : strings) all.push_back(text.str());
    return all;
}

std::vector<Pmi*> pmisOf(Part& part) {
    std::vector<Pmi*> all;
    for (Pmi* pmi : *part.PmiManager()->Pmis()) all.push_back(pmi);
    return all;
}

// The classes a PMI's display instance is tested against, each with its test.
template <typename T>
std::pair<std::string, std::function<bool(Annotation*)>> test(const char* name) {
    return {name, [](Annotation* annotation) { return dynamic_cast<T*>(annotation) != nullptr; }};
}

const std::vector<std::pair<std::string, std::function<bool(Annotation*)>>>& classTests() {
    static const std::vector<std::pair<std::string, std::function<bool(Annotation*)>>> all = {
        test<SimpleDraftingAid>("SimpleDraftingAid"), test<PmiLabel>("PmiLabel"), test<PmiNote>("PmiNote"),
        test<PmiCenterline3d>("PmiCenterline3d"), test<PmiCenterMark>("PmiCenterMark"), test<Region>("Region"),
        test<PmiCustomSymbol>("PmiCustomSymbol"), test<PmiLineWeld>("PmiLineWeld"), test<DatumTarget>("DatumTarget"),
        test<PmiAttribute>("PmiAttribute"), test<BalloonNote>("BalloonNote"), test<SurfaceFinish>("SurfaceFinish"),
        test<CompanyProprietaryInformation>("CompanyProprietaryInformation"), test<CoordinateNote>("CoordinateNote"),
        test<EnterpriseIdentification>("EnterpriseIdentification"), test<ExportControl>("ExportControl"),
        test<GeneralNote>("GeneralNote"), test<GovernmentSecurityInformation>("GovernmentSecurityInformation"),
        test<LocatorDesignator>("LocatorDesignator"), test<MaterialSpecification>("MaterialSpecification"),
        test<PartIdentification>("PartIdentification"), test<PmiInteger>("PmiInteger"), test<PmiNumber>("PmiNumber"),
        test<PmiString>("PmiString"), test<PmiUrlNote>("PmiUrlNote"), test<PmiUserDefined>("PmiUserDefined"),
        test<ProcessSpecification>("ProcessSpecification"), test<SpecificNote>("SpecificNote"), test<Datum>("Datum"),
        test<Fcf>("Fcf"), test<Dimension>("Dimension"), test<PmiAngularDimension>("PmiAngularDimension"),
        test<PmiArcLengthDimension>("PmiArcLengthDimension"), test<PmiChamferDimension>("PmiChamferDimension"),
        test<PmiConcentricCircleDimension>("PmiConcentricCircleDimension"),
        test<PmiCylindricalDimension>("PmiCylindricalDimension"), test<PmiDiameterDimension>("PmiDiameterDimension"),
        test<PmiFoldedRadiusDimension>("PmiFoldedRadiusDimension"), test<PmiHoleDimension>("PmiHoleDimension"),
        test<PmiHorizontalDimension>("PmiHorizontalDimension"),
        test<PmiHorizontalOrdinateDimension>("PmiHorizontalOrdinateDimension"),
        test<PmiMajorAngularDimension>("PmiMajorAngularDimension"),
        test<PmiMinorAngularDimension>("PmiMinorAngularDimension"),
        test<PmiOrdinateOriginDimension>("PmiOrdinateOriginDimension"),
        test<PmiParallelDimension>("PmiParallelDimension"), test<PmiPerpendicularDimension>("PmiPerpendicularDimension"),
        test<PmiRadiusDimension>("PmiRadiusDimension"), test<PmiVerticalDimension>("PmiVerticalDimension"),
        test<PmiVerticalOrdinateDimension>("PmiVerticalOrdinateDimension"),
    };
    return all;
}

// The tested classes a kind belongs to besides its own: only the bases the tables test first.
std::set<std::string> basesOf(const std::string& kind) {
    static const std::set<std::string> drafting = {"PmiLabel", "PmiNote", "Datum", "Fcf"};
    static const std::set<std::string> attributes = {
        "BalloonNote", "SurfaceFinish", "CompanyProprietaryInformation", "CoordinateNote", "EnterpriseIdentification",
        "ExportControl", "GeneralNote", "GovernmentSecurityInformation", "LocatorDesignator", "MaterialSpecification",
        "PartIdentification", "PmiInteger", "PmiNumber", "PmiString", "PmiUrlNote", "PmiUserDefined",
        "ProcessSpecification", "SpecificNote"};
    if (drafting.count(kind)) return {"SimpleDraftingAid"};
    if (attributes.count(kind)) return {"PmiAttribute"};
    if (kind.rfind("Pmi", 0) == 0 && kind.find("Dimension") != std::string::npos) return {"Dimension"};
    return {};
}

TEST_F(PmiTest, EveryKindIsItsOwnClassAndNoneOfItsSiblings) {
    Part& part = openPart();
    ASSERT_EQ(nxhost::pmiKinds().size(), classTests().size() - 1) << "every class but SimpleDraftingAid is a kind";
    for (const std::string& kind : nxhost::pmiKinds()) {
        SCOPED_TRACE(kind);
        Annotation* instance = nxhost::createPmi(part, pmi(kind)).GetDisplayInstances().at(0);
        std::set<std::string> expected = basesOf(kind);
        expected.insert(kind);
        std::set<std::string> matched;
        for (const auto& [name, matches] : classTests())
            if (matches(instance)) matched.insert(name);
        EXPECT_EQ(matched, expected);
    }
}

TEST_F(PmiTest, PmiAreListedInOrderWithTheirDisplayInstancesTagsAndViews) {
    Part& part = openPart();
    EXPECT_TRUE(part.PmiManager()->Pmis()->begin() == part.PmiManager()->Pmis()->end()) << "a new part has no PMI";

    nxhost::PmiSpec note = pmi("PmiNote");
    note.instances = {{"Front", "Top"}, {}, {"Right"}};
    Pmi& first = nxhost::createPmi(part, note);
    Pmi& second = nxhost::createPmi(part, pmi("Region", {"Top"}));
    nxhost::PmiSpec hidden = pmi("PmiLabel");
    hidden.instances = {};
    Pmi& third = nxhost::createPmi(part, hidden);

    EXPECT_EQ(pmisOf(part), (std::vector<Pmi*>{&first, &second, &third}));
    const std::vector<Annotation*> instances = first.GetDisplayInstances();
    ASSERT_EQ(instances.size(), 3u);
    std::set<tag_t> tags;
    for (Annotation* instance : instances) {
        EXPECT_EQ(nxhost::findTagAs<Annotation>(instance->Tag()), instance);
        tags.insert(instance->Tag());
    }
    EXPECT_EQ(tags.size(), 3u) << "each display instance has a tag of its own";
    std::vector<View*> views = instances[0]->GetViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->Name().str(), "Front");
    EXPECT_EQ(views[1]->Name().str(), "Top");
    EXPECT_TRUE(instances[1]->GetViews().empty());
    EXPECT_EQ(second.GetDisplayInstances().at(0)->GetViews().at(0), views[1]) << "a view is one object for all its PMI";
    EXPECT_TRUE(third.GetDisplayInstances().empty());
    EXPECT_TRUE(part.IsModified());
}

// A value of every field a kind reads, for the round trip through the part file.
std::vector<nxhost::PmiSpec> fullSpecs() {
    std::vector<nxhost::PmiSpec> specs;
    nxhost::PmiSpec frame;
    frame.kind = "Fcf";
    frame.instances = {{"前视图"}, {"Top", "前视图"}};
    frame.name = "position frame";
    frame.text = {"<&9>", "0.05", "A"};
    frame.before = {"before"};
    frame.after = {"after", "after 2"};
    frame.above = {"4X"};
    frame.below = {"below"};
    frame.characteristic = 13;
    frame.frameStyle = 1;
    specs.push_back(frame);
    nxhost::PmiSpec dimension;
    dimension.kind = "PmiChamferDimension";
    dimension.mainText = {"C2"};
    dimension.dualText = {"0.08<$s>"};
    dimension.toleranceType = 11;
    dimension.upperTolerance = 0.025;
    dimension.lowerTolerance = -0.0125;
    dimension.fitDeviation = "js";
    dimension.fitGrade = -1;
    specs.push_back(dimension);
    nxhost::PmiSpec weld;
    weld.kind = "PmiLineWeld";
    weld.weldTailText = {"焊接工艺 A"};
    specs.push_back(weld);
    nxhost::PmiSpec target;
    target.kind = "DatumTarget";
    target.datumLetter = "C";
    target.targetNumber = 12;
    target.instances = {};
    specs.push_back(target);
    nxhost::PmiSpec symbol;
    symbol.kind = "PmiCustomSymbol";
    symbol.symbolName = "标志";
    specs.push_back(symbol);
    return specs;
}

TEST_F(PmiTest, PmiIsSavedWithThePartAndLoadsAsItWasSaved) {
    Part& part = openPart("saved.prt");
    for (const nxhost::PmiSpec& spec : fullSpecs()) nxhost::createPmi(part, spec);
    part.Save();
    const std::string path = part.FullPath().str();
    const std::string saved = nxhost::testing::readFile(path);
    Session::GetSession()->Parts()->Close(&part);

    auto* loaded = dynamic_cast<Part*>(Session::GetSession()->Parts()->Open(path));
    const std::vector<Pmi*> pmis = pmisOf(*loaded);
    ASSERT_EQ(pmis.size(), 5u);
    EXPECT_EQ(pmis[0]->Name().str(), "position frame");
    ASSERT_EQ(pmis[0]->GetDisplayInstances().size(), 2u);
    auto* frame = dynamic_cast<Fcf*>(pmis[0]->GetDisplayInstances()[1]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(texts(frame->GetText()), (Texts{"<&9>", "0.05", "A"}));
    std::vector<View*> views = frame->GetViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->Name().str(), "Top");
    EXPECT_EQ(views[1]->Name().str(), "前视图");
    std::unique_ptr<AppendedText> appended(frame->GetAppendedText());
    ASSERT_TRUE(appended);
    EXPECT_EQ(texts(appended->GetBeforeText()), Texts{"before"});
    EXPECT_EQ(texts(appended->GetAfterText()), (Texts{"after", "after 2"}));
    EXPECT_EQ(texts(appended->GetAboveText()), Texts{"4X"});
    EXPECT_EQ(texts(appended->GetBelowText()), Texts{"below"});

    auto* chamfer = dynamic_cast<PmiChamferDimension*>(pmis[1]->GetDisplayInstances().at(0));
    ASSERT_NE(chamfer, nullptr);
    std::vector<NXString> main, dual;
    chamfer->GetDimensionText(main, dual);
    EXPECT_EQ(texts(main), Texts{"C2"});
    EXPECT_EQ(texts(dual), Texts{"0.08<$s>"});
    EXPECT_EQ(chamfer->ToleranceType(), ToleranceTypeLimitAndFit);
    EXPECT_DOUBLE_EQ(chamfer->UpperMetricToleranceValue(), 0.025);
    EXPECT_DOUBLE_EQ(chamfer->LowerMetricToleranceValue(), -0.0125);
    EXPECT_EQ(chamfer->LimitFitDeviation().str(), "js");
    EXPECT_EQ(chamfer->LimitFitGrade(), -1);
    EXPECT_EQ(chamfer->GetAppendedText(), nullptr) << "no appended text: none is handed out";

    auto* weld = dynamic_cast<PmiLineWeld*>(pmis[2]->GetDisplayInstances().at(0));
    ASSERT_NE(weld, nullptr);
    EXPECT_EQ(texts(weld->GetWeldData()->GetTailSpecificationText()), Texts{"焊接工艺 A"});
    EXPECT_TRUE(pmis[3]->GetDisplayInstances().empty());
    EXPECT_EQ(dynamic_cast<PmiCustomSymbol*>(pmis[4]->GetDisplayInstances().at(0))->SymbolName().str(), "标志");
    EXPECT_FALSE(loaded->IsModified());

    loaded->Save();
    EXPECT_EQ(nxhost::testing::readFile(path), saved) << "loading and saving again gives the same file";
}

TEST_F(PmiTest, DatumLettersAndTargetNumbers) {
    Part& part = openPart();
    nxhost::PmiSpec datum = pmi("Datum");
    datum.datumLetter = "A";
    datum.text = {"A"};
    nxhost::PmiSpec target = pmi("DatumTarget");
    target.datumLetter = "B";
    target.targetNumber = 3;
    auto* symbol = dynamic_cast<Datum*>(nxhost::createPmi(part, datum).GetDisplayInstances().at(0));
    auto* targetSymbol = dynamic_cast<DatumTarget*>(nxhost::createPmi(part, target).GetDisplayInstances().at(0));
    EXPECT_EQ(symbol->Letter().str(), "A");
    EXPECT_EQ(texts(symbol->GetText()), Texts{"A"});
    EXPECT_EQ(targetSymbol->Letter().str(), "B");
    EXPECT_EQ(targetSymbol->Number(), 3);
}

TEST_F(PmiTest, WhatTheHostWouldNotHoldIsRefusedAndNothingIsAdded) {
    Part& part = openPart();
    part.Save();
    struct Case {
        const char* why;
        std::function<void(nxhost::PmiSpec&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"unknown kind", [](nxhost::PmiSpec& s) { s.kind = "PmiHologram"; }, "no annotation of the kind \"PmiHologram\""},
        {"characteristic", [](nxhost::PmiSpec& s) { s.characteristic = 15; }, "no frame characteristic 15"},
        {"frame style", [](nxhost::PmiSpec& s) { s.frameStyle = 2; }, "no frame style 2"},
        {"tolerance type", [](nxhost::PmiSpec& s) { s.toleranceType = 12; }, "no tolerance type 12"},
        {"grade", [](nxhost::PmiSpec& s) { s.fitGrade = 19; }, "no tolerance grade 19"},
        {"target number", [](nxhost::PmiSpec& s) { s.targetNumber = 0; }, "numbered from 1"},
        {"view name", [](nxhost::PmiSpec& s) { s.instances = {{"Front"}, {""}}; }, "a model view needs a name"},
        {"no instance, unknown kind", [](nxhost::PmiSpec& s) { s.kind = "Ghost"; s.instances = {}; }, "\"Ghost\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nxhost::PmiSpec spec = pmi("Fcf");
        c.change(spec);
        try {
            nxhost::createPmi(part, spec);
            ADD_FAILURE() << "made";
        } catch (const NXException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(pmisOf(part).empty());
    EXPECT_FALSE(part.IsModified());
}

TEST_F(PmiTest, BadPmiInAPartFileIsRefusedWithAReason) {
    const std::string good = R"({"format":"nxhost-part","version":1,"units":"millimeters","sections":{"pmi":)";
    const std::pair<const char*, const char*> cases[] = {
        {R"({"views":[],"pmis":[{"name":"","instances":[{"kind":"Ghost","views":[]}]}]})", "\"Ghost\""},
        {R"({"views":["Top"],"pmis":[{"name":"","instances":[{"kind":"PmiNote","views":[1]}]}]})", "a view the section does not have"},
        {R"({"views":[""],"pmis":[]})", "a view has no name"},
        {R"({"views":["Top","Top"],"pmis":[]})", "the view Top is listed twice"},
        {R"({"views":[],"pmis":[{"name":"","instances":[{"kind":"PmiNote","views":[],"colour":3}]}]})", "fields the host does not know"},
        {R"({"views":[],"pmis":[{"name":"","instances":[{"kind":"Fcf","views":[],"characteristic":"x"}]}]})", "\"characteristic\" is not an integer"},
        // 2^32 + 1, which an int conversion reads as anchor 1
        {R"({"views":[],"pmis":[{"name":"","instances":[{"kind":"Fcf","views":[],"frame":{"anchor":4294967297}}]}]})",
         "\"anchor\" is outside the host's table"},
        {R"({"views":[],"pmis":[{"instances":[]}]})", "has no \"name\""},
        {R"({"pmis":[]})", "has no \"views\""},
    };
    for (const auto& [section, reason] : cases) {
        SCOPED_TRACE(section);
        nxhost::testing::writeFile(scratch_.file("bad.prt"), good + section + "}}");
        try {
            Session::GetSession()->Parts()->Open(scratch_.file("bad.prt"));
            ADD_FAILURE() << "opened";
        } catch (const NXException& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

TEST_F(PmiTest, FrameBuilderReadsTheFrameAndChangesItOnlyOnCommit) {
    Part& part = openPart();
    nxhost::PmiSpec spec = pmi("Fcf");
    spec.characteristic = 9;
    Annotation* frame = nxhost::createPmi(part, spec).GetDisplayInstances().at(0);
    AnnotationManager* manager = part.Annotations();

    PmiFeatureControlFrameBuilder* builder = manager->CreatePmiFeatureControlFrameBuilder(frame);
    EXPECT_EQ(nxhost::openBuilderCount(), 1);
    EXPECT_EQ(builder->Characteristic(), PmiFeatureControlFrameBuilder::FcfCharacteristicPosition);
    EXPECT_EQ(builder->FrameStyle(), PmiFeatureControlFrameBuilder::FcfFrameStyleSingleFrame);
    builder->SetCharacteristic(PmiFeatureControlFrameBuilder::FcfCharacteristicFlatness);
    EXPECT_THROW(builder->SetCharacteristic(static_cast<PmiFeatureControlFrameBuilder::FcfCharacteristic>(15)), NXException);
    builder->Destroy();
    EXPECT_EQ(nxhost::openBuilderCount(), 0);

    builder = manager->CreatePmiFeatureControlFrameBuilder(frame);
    EXPECT_EQ(builder->Characteristic(), PmiFeatureControlFrameBuilder::FcfCharacteristicPosition) << "not committed";
    builder->SetFrameStyle(PmiFeatureControlFrameBuilder::FcfFrameStyleCompositeFrame);
    EXPECT_EQ(builder->Commit(), frame);
    builder->Destroy();
    builder = manager->CreatePmiFeatureControlFrameBuilder(frame);
    EXPECT_EQ(builder->FrameStyle(), PmiFeatureControlFrameBuilder::FcfFrameStyleCompositeFrame);
    builder->Destroy();

    Annotation* note = nxhost::createPmi(part, pmi("PmiNote")).GetDisplayInstances().at(0);
    Part& other = openPart("other.prt");
    Annotation* foreign = nxhost::createPmi(other, pmi("Fcf")).GetDisplayInstances().at(0);
    EXPECT_THROW(manager->CreatePmiFeatureControlFrameBuilder(note), NXException);
    EXPECT_THROW(manager->CreatePmiFeatureControlFrameBuilder(foreign), NXException);
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

TEST_F(PmiTest, InfoListsEachPmiWithItsInstancesViewsAndValues) {
    Part& part = openPart();
    nxhost::PmiSpec note = pmi("PmiNote", {"Front"});
    note.text = {"技术要求"};
    nxhost::createPmi(part, note);
    nxhost::PmiSpec bore = pmi("PmiDiameterDimension");
    bore.toleranceType = 11;
    bore.mainText = {"30"};
    nxhost::createPmi(part, bore);
    nxhost::PmiSpec none = pmi("Region");
    none.instances = {};
    nxhost::createPmi(part, none);
    const std::string info = nxhost::describePart(part);
    const tag_t noteTag = pmisOf(part)[0]->GetDisplayInstances()[0]->Tag();
    EXPECT_NE(info.find("  PMI: 3\n  pmi 1: PmiNote\n    annotation " + std::to_string(noteTag) +
                        " in Front: text [\"技术要求\"]\n  pmi 2: PmiDiameterDimension\n"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("in no view: mainText [\"30\"], toleranceType 11, fit H7\n"), std::string::npos) << info;
    EXPECT_NE(info.find("  pmi 3: no display instance\n"), std::string::npos) << info;
}

TEST_F(PmiTest, SampleIsWhatTheGeneratorMakesAndHoldsManyKinds) {
    const std::string fresh = scratch_.file("sample.prt");
    nxhost::testing::writePmiSamplePart(fresh);
    EXPECT_EQ(nxhost::testing::readFile(fresh), nxhost::testing::readFile(nxhost::testing::pmiSamplePath()))
        << "run make_pmi_sample to write the committed sample again";
    auto* sample = dynamic_cast<Part*>(Session::GetSession()->Parts()->Open(nxhost::testing::pmiSamplePath()));
    const std::vector<Pmi*> pmis = pmisOf(*sample);
    EXPECT_GE(pmis.size(), 12u);
    std::set<std::string> kinds;
    for (Pmi* one : pmis) kinds.insert(one->GetDisplayInstances().at(0)->AnnotationData().kind);
    EXPECT_GE(kinds.size(), 10u);
}

}  // namespace

// A fault armed for a caller's read is the caller's: saving, listing and the frame builder read the
// PMI without taking it.
TEST_F(PmiTest, TheHostsOwnReadsLeaveAnArmedFaultToTheCaller) {
    Part& part = openPart();
    Annotation* frame = nxhost::createPmi(part, pmi("Fcf", {"Front"})).GetDisplayInstances().at(0);
    nxhost::injectFault("Pmi::GetDisplayInstances", nxhost::FaultKind::HostException, 5);
    nxhost::injectFault("Annotation::GetViews", nxhost::FaultKind::HostException, 5);

    part.Save();
    EXPECT_NE(nxhost::describePart(part).find(" in Front\n"), std::string::npos);
    part.Annotations()->CreatePmiFeatureControlFrameBuilder(frame)->Destroy();

    EXPECT_THROW(pmisOf(part)[0]->GetDisplayInstances(), NXException);
    EXPECT_THROW(frame->GetViews(), NXException);
}
