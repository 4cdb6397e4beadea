// Part attributes written through the attribute properties builder, saved with the part and shown
// by `nxhost info`; open builders are counted.
#include <cmath>
#include <filesystem>
#include <limits>

#include "HostTest.hxx"
#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/AttributeManager.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UpdateManager.hxx"
#include "attributes/AttributesSection.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/OpenBuilders.hxx"
#include "uf/uf_part.h"

namespace {

using namespace NXOpen;
using nxhost::PartAttribute;
using nxhost::testing::HostTest;
using nxhost::testing::readFile;
using nxhost::testing::ScratchDir;
using nxhost::testing::writeFile;

const std::vector<PartAttribute>& attributesOf(BasePart& part) {
    return part.Contents().section<nxhost::AttributesSection>().attributes();
}

class AttributesTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        part_ = Session::GetSession()->Parts()->NewDisplay(scratch_.file("part.prt"), BasePart::UnitsMillimeters);
    }

    Part& part() { return *part_; }
    std::string file() { return scratch_.file("part.prt"); }

    AttributePropertiesBuilder* builder(AttributePropertiesBuilder::OperationType operation = AttributePropertiesBuilder::OperationTypeCreate) {
        return Session::GetSession()->AttributeManager()->CreateAttributePropertiesBuilder(part_, {part_}, operation);
    }

    // The steps a command takes for one string attribute.
    void writeString(const std::string& category, const std::string& title, const std::string& value) {
        AttributePropertiesBuilder* attribute = builder();
        attribute->SetCategory(category);
        attribute->SetTitle(title);
        attribute->SetStringValue(value);
        attribute->Commit();
        attribute->Destroy();
    }

private:
    ScratchDir scratch_;
    Part* part_ = nullptr;
};

TEST_F(AttributesTest, ABuilderWritesAStringUnlessToldOtherwise) {
    writeString("Zentrik项目初始化属性", "项目编号", "P100");
    ASSERT_EQ(attributesOf(part()).size(), 1u);
    const PartAttribute& written = attributesOf(part())[0];
    EXPECT_EQ(written.category, "Zentrik项目初始化属性");
    EXPECT_EQ(written.title, "项目编号");
    EXPECT_EQ(written.type, PartAttribute::Type::String);
    EXPECT_EQ(written.text, "P100");
    EXPECT_TRUE(part().IsModified());
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

TEST_F(AttributesTest, AttributesAreSavedShownAndReadBack) {
    writeString("Zentrik项目初始化属性", "项目编号", "P100");
    writeString("Zentrik项目初始化属性", "客户", "");
    AttributePropertiesBuilder* weight = builder(AttributePropertiesBuilder::OperationTypeNone);
    weight->SetCategory("zentrik产品属性");
    weight->SetTitle("重量");
    weight->SetDataType(AttributePropertiesBuilder::DataTypeOptionsNumber);
    weight->SetUnits("Kilogram");
    weight->SetNumberValue(1.25);
    weight->Commit();
    weight->Destroy();
    writeString("Zentrik项目初始化属性", "项目编号", "P200");  // the same title replaces, where it stands

    const std::string info = nxhost::describePart(part());
    EXPECT_NE(info.find("  attributes:\n"
                        "    [Zentrik项目初始化属性] 项目编号 = \"P200\" (string)\n"
                        "    [Zentrik项目初始化属性] 客户 = \"\" (string)\n"
                        "    [zentrik产品属性] 重量 = 1.25 Kilogram (number)\n"),
              std::string::npos)
        << info;

    part().Save();
    const std::string saved = readFile(file());
    Session::GetSession()->Parts()->Close(&part());
    BasePart* again = Session::GetSession()->Parts()->Open(file());
    ASSERT_EQ(attributesOf(*again).size(), 3u);
    EXPECT_EQ(attributesOf(*again)[0].text, "P200");
    EXPECT_EQ(attributesOf(*again)[2].type, PartAttribute::Type::Number);
    EXPECT_DOUBLE_EQ(attributesOf(*again)[2].number, 1.25);
    EXPECT_EQ(attributesOf(*again)[2].units, "Kilogram");
    again->Save();
    EXPECT_EQ(readFile(file()), saved);
}

TEST_F(AttributesTest, WhatTheBuilderRefusesWritesNothing) {
    AttributeManager* manager = Session::GetSession()->AttributeManager();
    EXPECT_THROW(manager->CreateAttributePropertiesBuilder(nullptr, {&part()}, AttributePropertiesBuilder::OperationTypeCreate),
                 NXException);
    EXPECT_THROW(manager->CreateAttributePropertiesBuilder(&part(), {nullptr}, AttributePropertiesBuilder::OperationTypeCreate),
                 NXException);
    EXPECT_THROW(manager->CreateAttributePropertiesBuilder(&part(), {&part()}, static_cast<AttributePropertiesBuilder::OperationType>(7)),
                 NXException);
    EXPECT_EQ(nxhost::openBuilderCount(), 0) << "a refused builder is not made";

    AttributePropertiesBuilder* untitled = builder();
    untitled->SetStringValue("v");
    EXPECT_THROW(untitled->Commit(), NXException);
    EXPECT_THROW(untitled->SetDataType(static_cast<AttributePropertiesBuilder::DataTypeOptions>(5)), NXException);
    EXPECT_EQ(untitled->DataType(), AttributePropertiesBuilder::DataTypeOptionsString);
    untitled->Destroy();

    AttributePropertiesBuilder* notANumber = builder();
    notANumber->SetTitle("重量");
    notANumber->SetDataType(AttributePropertiesBuilder::DataTypeOptionsNumber);
    notANumber->SetNumberValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_THROW(notANumber->Commit(), NXException);
    notANumber->Destroy();

    // Attributes are kept on parts: a component in the list refuses the whole commit.
    nxhost::testing::ScratchDir scratch;
    nxhost::createEmptyPartFile(scratch.file("child.prt"), 1);
    NXObject* component = part().ComponentAssembly()->AddComponent(scratch.file("child.prt"), "None", "child", Point3d(),
                                                                   Matrix3x3(), -1, nullptr, false);
    AttributePropertiesBuilder* mixed =
        manager->CreateAttributePropertiesBuilder(&part(), {&part(), component}, AttributePropertiesBuilder::OperationTypeCreate);
    mixed->SetTitle("t");
    EXPECT_THROW(mixed->Commit(), NXException);
    mixed->Destroy();

    EXPECT_TRUE(attributesOf(part()).empty());
}

TEST_F(AttributesTest, ABuilderLeftOpenIsCounted) {
    AttributePropertiesBuilder* first = builder();
    AttributePropertiesBuilder* second = builder();
    EXPECT_EQ(nxhost::openBuilderCount(), 2);
    first->Destroy();
    EXPECT_EQ(nxhost::openBuilderCount(), 1);
    second->Destroy();
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

TEST_F(AttributesTest, BadAttributeEntriesRefuseThePartFile) {
    const char* entries[] = {
        R"("attributes":{"title":"x"})",
        R"("attributes":[{"category":"c","title":"","type":"string","value":"v"}])",
        R"("attributes":[{"category":"c","title":"t","type":"date","value":"v"}])",
        R"("attributes":[{"category":"c","title":"t","type":"number","value":"heavy","units":""}])",
        R"("attributes":[{"category":"c","title":"t","type":"string","value":"a"},{"category":"c","title":"t","type":"string","value":"b"}])",
    };
    ScratchDir scratch;
    for (const char* entry : entries) {
        writeFile(scratch.file("bad.prt"),
                  std::string(R"({"format":"nxhost-part","version":1,"units":"millimeters","sections":{)") + entry + "}}");
        try {
            Session::GetSession()->Parts()->Open(scratch.file("bad.prt"));
            ADD_FAILURE() << entry;
        } catch (const NXException& e) {
            EXPECT_EQ(e.ErrorCode(), UF_PART_err_bad_file) << entry;
            EXPECT_NE(std::string(e.what()).find("attribute"), std::string::npos) << e.what();
        }
    }
}

TEST_F(AttributesTest, DoUpdateAnswersForAMarkThatExists) {
    Session* session = Session::GetSession();
    const Session::UndoMarkId mark = session->SetUndoMark(Session::MarkVisibilityVisible, "Zentrik Project Attribute");
    writeString("c", "t", "v");
    EXPECT_EQ(session->UpdateManager()->DoUpdate(mark), 0);
    session->DeleteUndoMark(mark, nullptr);
    EXPECT_THROW(session->UpdateManager()->DoUpdate(mark), NXException);
}

}  // namespace
