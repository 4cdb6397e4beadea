// A finished wizard: the template cloned into the project folder under the naming rule, the new
// top part open and displayed, the former work part a component of it and the ten attributes.
#include <filesystem>
#include <memory>

#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/Session.hxx"
#include "ProjectInitTest.hxx"
#include "drawings/DrawingsSection.hxx"

namespace {

namespace fs = std::filesystem;
using namespace NXOpen;
using nxhost::EventKind;
using zentrik::testing::ProjectAttribute;
using zentrik::testing::ProjectInitTest;
using zentrik::testing::WizardInput;

// The session's part collection, used for the display part, the work part and the loaded parts.
PartCollection& parts() { return *Session::GetSession()->Parts(); }

// A part with no root component is not an assembly and has no children, so the list is empty then.
std::vector<Assemblies::Component*> childrenOf(BasePart& part) {
    Assemblies::Component* root = part.ComponentAssembly()->RootComponent();
    return root ? root->GetChildren() : std::vector<Assemblies::Component*>{};
}

// The component tree below a part as "NAME file" lines, depth shown by indentation.
void collectTree(Assemblies::Component& component, const std::string& indent, std::vector<std::string>& lines) {
    // A component whose part is not loaded has no prototype and is shown as "(not loaded)" in
    // place of a file name.
    BasePart* prototype = component.Prototype();
    lines.push_back(indent + component.DisplayName().str() + " " +
                    (prototype ? fs::path(prototype->FullPath().str()).filename().string() : std::string("(not loaded)")));
    // Children follow their parent, each level two spaces further in, so "  A_PLATE" sits under
    // MOLDBASE.
    for (Assemblies::Component* child : component.GetChildren()) collectTree(*child, indent + "  ", lines);
}

// Top-level components start with no indent; the part itself is not listed.
std::vector<std::string> treeOf(BasePart& part) {
    std::vector<std::string> lines;
    for (Assemblies::Component* child : childrenOf(part)) collectTree(*child, "", lines);
    return lines;
}

// One template under one naming rule, with the top part, the folder listing and the component tree
// the clone must produce.
struct TemplateCase {
    const char* templateText;
    const char* rule;
    const char* top;
    std::vector<std::string> files;  // the project folder afterwards
    std::vector<std::string> tree;   // the template's components in the new top part
};

// Number-first rule: "P100_" goes before each cloned file name.
const std::vector<std::string> kMouldTreeNumberFirst = {"MOLDBASE P100_moldbase.prt", "  A_PLATE P100_a_plate.prt",
                                                        "  B_PLATE P100_b_plate.prt", "CAVITY P100_cavity.prt",
                                                        "CORE P100_core.prt"};
// Number-last rule: "_P100" goes after each cloned file name, before ".prt".
const std::vector<std::string> kMouldTreeNumberLast = {"MOLDBASE moldbase_P100.prt", "  A_PLATE a_plate_P100.prt",
                                                       "  B_PLATE b_plate_P100.prt", "CAVITY cavity_P100.prt",
                                                       "CORE core_P100.prt"};

// Three templates, each under both rules; only the mould template has components, so the piece and
// drawing cases expect an empty tree.
const TemplateCase kTemplateCases[] = {
    {zentrik::testing::kMouldTemplate, zentrik::testing::kNumberFirstRule, "P100_zentrikAss.prt",
     {"P100_a_plate.prt", "P100_b_plate.prt", "P100_cavity.prt", "P100_core.prt", "P100_moldbase.prt", "P100_zentrikAss.prt"},
     kMouldTreeNumberFirst},
    {zentrik::testing::kMouldTemplate, zentrik::testing::kNumberLastRule, "zentrikAss_P100.prt",
     {"a_plate_P100.prt", "b_plate_P100.prt", "cavity_P100.prt", "core_P100.prt", "moldbase_P100.prt", "zentrikAss_P100.prt"},
     kMouldTreeNumberLast},
    {zentrik::testing::kPieceTemplate, zentrik::testing::kNumberFirstRule, "P100_piecePart.prt", {"P100_piecePart.prt"}, {}},
    {zentrik::testing::kPieceTemplate, zentrik::testing::kNumberLastRule, "piecePart_P100.prt", {"piecePart_P100.prt"}, {}},
    {zentrik::testing::kDrawingTemplate, zentrik::testing::kNumberFirstRule, "P100_master_part_dwg.prt",
     {"P100_master_part_dwg.prt"}, {}},
    {zentrik::testing::kDrawingTemplate, zentrik::testing::kNumberLastRule, "master_part_dwg_P100.prt",
     {"master_part_dwg_P100.prt"}, {}},
};

// The ten attributes in the order the top part must hold them, matched to what completeInput fills
// in.
const std::vector<ProjectAttribute> kCompleteAttributes = {
    {"项目编号", "P100"},      {"设计人员", "张伟"},          {"创建日期", "2024-05-20"}, {"客户名称", "华东精密模具有限公司"},
    {"产品名称", "前模仁"},    {"英文名称", "CAVITY INSERT"}, {"产品版本", "A01"},        {"产品材料", "NAK80"},
    {"产品硬度", "HRC33-37"}, {"产品尺寸", "160x120x40"},
};

TEST_F(ProjectInitTest, EachTemplateIsClonedUnderEachRule) {
    for (const TemplateCase& c : kTemplateCases) {
        SCOPED_TRACE(std::string(c.templateText) + " " + c.rule);
        // Each template case starts from a fresh state so the previous clone does not affect it.
        startAgain();
        WizardInput input = completeInput();
        input.templateText = c.templateText;
        input.rule = c.rule;
        enter(input, false);
        pressProjectInit();

        // A clean run shows no message and no listing and ends by OK.
        EXPECT_TRUE(messages().empty()) << transcript();
        EXPECT_TRUE(listingLines().empty()) << transcript();
        EXPECT_EQ(closedWith(), "OK");
        EXPECT_EQ(filesIn(projectFolder()), c.files);

        BasePart* top = parts().Display();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->FullPath().str(), inProject(c.top));
        EXPECT_EQ(parts().Work(), parts().Display());
        std::vector<std::string> tree = c.tree;
        // The former work part is always added last, after the template's own components.
        tree.push_back("model1 model1.prt");
        EXPECT_EQ(treeOf(*top), tree);
        for (BasePart* part : parts().ToArray()) {
            // The former work part stays where it was; every other loaded part must be a copy in
            // the project folder.
            if (part->FullPath().str() == formerWorkPart()) continue;
            EXPECT_EQ(fs::path(part->FullPath().str()).parent_path().string(), projectFolder())
                << part->FullPath().str() << " is not a part of the project folder";
        }
        EXPECT_EQ(projectAttributes(*top), kCompleteAttributes);
        // The drawing template's A0 sheet comes along with the clone.
        const auto& sheets = nxhost::drawingsOf(*top).sheets();
        if (std::string(c.templateText) == zentrik::testing::kDrawingTemplate) {
            ASSERT_EQ(sheets.size(), 1u);
            EXPECT_EQ(sheets[0]->Name().str(), "SHT1");
            // 1189 by 841 are the A0 sheet sizes in millimetres.
            EXPECT_EQ(sheets[0]->info().length, 1189);
            EXPECT_EQ(sheets[0]->info().height, 841);
        } else {
            EXPECT_TRUE(sheets.empty());
        }
    }
}

// The former work part becomes a component named by its leaf, showing no reference set, at the
// origin, on its own layers; the new top part is both displayed and the work part.
TEST_F(ProjectInitTest, TheFormerWorkPartBecomesAComponentOfTheNewTop) {
    enter(completeInput(), false);
    pressProjectInit();
    ASSERT_TRUE(messages().empty()) << transcript();
    BasePart* top = parts().Work();
    ASSERT_NE(top, nullptr);
    const std::vector<Assemblies::Component*> children = childrenOf(*top);
    // MOLDBASE, CAVITY and CORE sit at the top level of the mould template, with the former work
    // part as the fourth child.
    ASSERT_EQ(children.size(), 4u);
    Assemblies::Component& added = *children.back();
    EXPECT_EQ(added.DisplayName().str(), "model1");
    ASSERT_NE(added.Prototype(), nullptr);
    EXPECT_EQ(added.Prototype()->FullPath().str(), formerWorkPart());
    EXPECT_EQ(added.ReferenceSet().str(), "None");
    // A layer of -1 checks that the component keeps the layers of its own part.
    EXPECT_EQ(added.Layer(), -1);
    // The origin and Xx start at values GetPosition must overwrite, so the checks below prove it
    // returned the origin and an identity matrix.
    Point3d origin(1.0, 1.0, 1.0);
    Matrix3x3 orientation;
    orientation.Xx = 0.0;
    added.GetPosition(origin, orientation);
    EXPECT_EQ(origin.X, 0.0);
    EXPECT_EQ(origin.Y, 0.0);
    EXPECT_EQ(origin.Z, 0.0);
    EXPECT_EQ(orientation.Xx, 1.0);
    EXPECT_EQ(orientation.Yy, 1.0);
    EXPECT_EQ(orientation.Zz, 1.0);
    EXPECT_EQ(orientation.Xy, 0.0);
}

// The attributes are written after one visible undo mark, all ten even when fields are empty.
TEST_F(ProjectInitTest, AllTenAttributesAreWrittenEvenWhenFieldsAreEmpty) {
    // Only the number, the English name, template, rule and folder are filled in; the other eight
    // fields stay empty.
    WizardInput input;
    input.projectNumber = "P200";
    input.productNameEN = "CORE";
    input.templateText = zentrik::testing::kPieceTemplate;
    input.rule = zentrik::testing::kNumberLastRule;
    input.folder = projectFolder();
    enter(input, false);
    pressProjectInit();
    ASSERT_TRUE(messages().empty()) << transcript();
    EXPECT_EQ(projectAttributes(*parts().Work()),
              (std::vector<ProjectAttribute>{{"项目编号", "P200"},
                                             {"设计人员", ""},
                                             {"创建日期", ""},
                                             {"客户名称", ""},
                                             {"产品名称", ""},
                                             {"英文名称", "CORE"},
                                             {"产品版本", ""},
                                             {"产品材料", ""},
                                             {"产品硬度", ""},
                                             {"产品尺寸", ""}}));
    const auto marks = nxhost::eventsOf(EventKind::UndoMark);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].text, "Zentrik Project Attribute");
    // Code 0 marks the undo step as visible.
    EXPECT_EQ(marks[0].code, 0) << "a visible mark";
}

// The copies stand on their own: saved and opened again without the templates, the new project
// loads every part from its folder (and the former work part from where it lies), and the
// attributes and the added component are in the file.
TEST_F(ProjectInitTest, TheNewProjectOpensFromItsFolderAlone) {
    // The template files are read before the clone so they can be compared afterwards, showing
    // cloning never writes to them.
    const std::string templateTop = nxhost::testing::readFile(templateFile("zentrikAss.prt"));
    const std::string templateCavity = nxhost::testing::readFile(templateFile("cavity_zentrik.prt"));
    enter(completeInput(), false);
    pressProjectInit();
    ASSERT_TRUE(messages().empty()) << transcript();
    EXPECT_EQ(nxhost::testing::readFile(templateFile("zentrikAss.prt")), templateTop) << "the template is not touched";
    EXPECT_EQ(nxhost::testing::readFile(templateFile("cavity_zentrik.prt")), templateCavity);

    parts().Work()->Save();
    // Every part is closed so the reopen below must load everything from disk.
    for (BasePart* part : parts().ToArray()) parts().Close(part);
    // The install's parts configuration folder is deleted so the reopen cannot load anything from
    // it.
    fs::remove_all(install().configurations("parts"));

    PartLoadStatus* loaded = nullptr;
    BasePart* top = parts().OpenDisplay(inProject("P100_zentrikAss.prt"), &loaded);
    // The load status comes back through the out-pointer; the test owns it and the unique_ptr
    // frees it.
    const std::unique_ptr<PartLoadStatus> status(loaded);
    ASSERT_NE(status, nullptr);
    // Zero unloaded parts means every component file was found without the deleted folder.
    EXPECT_EQ(status->NumberUnloadedParts(), 0);
    EXPECT_EQ(treeOf(*top), (std::vector<std::string>{"MOLDBASE P100_moldbase.prt", "  A_PLATE P100_a_plate.prt",
                                                      "  B_PLATE P100_b_plate.prt", "CAVITY P100_cavity.prt",
                                                      "CORE P100_core.prt", "model1 model1.prt"}));
    for (BasePart* part : parts().ToArray()) {
        const std::string folder = fs::path(part->FullPath().str()).parent_path().string();
        // Each reopened part comes from the project folder, apart from the former work part, which
        // loads from its own place.
        EXPECT_TRUE(folder == projectFolder() || part->FullPath().str() == formerWorkPart()) << part->FullPath().str();
    }
    EXPECT_EQ(projectAttributes(*top), kCompleteAttributes);
}

}  // namespace
