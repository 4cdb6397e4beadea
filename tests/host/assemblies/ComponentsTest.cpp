// Components: saved with their assembly, loaded relative to its folder, the tree below the root,
// load statuses for parts that cannot be loaded, and what AddComponent refuses.
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "AssemblyFiles.hxx"
#include "HostTest.hxx"
#include "NXOpen/PartSaveStatus.hxx"
#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf_assem.h"
#include "uf/uf_part.h"

namespace {

namespace fs = std::filesystem;
using namespace NXOpen;
using Assemblies::Component;
using nxhost::testing::HostTest;
using nxhost::testing::readFile;
using nxhost::testing::ScratchDir;
using nxhost::testing::TestComponent;
using nxhost::testing::writeFile;
using nxhost::testing::writeTestAssembly;

// Collects each component's display name in the order given, so a test can compare a whole level
// of the tree, order included, against one expected vector.
std::vector<std::string> namesOf(const std::vector<Component*>& components) {
    std::vector<std::string> names;
    for (const Component* component : components) names.push_back(component->DisplayName().str());
    return names;
}

// Parses the saved part file as JSON and returns the "file" of each entry under
// sections.components, in file order. A part with no sections or no components section gives an
// empty vector, which is how a part without components, such as plate.prt, shows up.
std::vector<std::string> componentFiles(const std::string& partFile) {
    std::vector<std::string> files;
    const nlohmann::json doc = nlohmann::json::parse(readFile(partFile));
    // Both levels are tested before indexing, because reading a missing key through a const
    // nlohmann::json is not allowed; a part with no components takes this early return.
    if (!doc.contains("sections") || !doc["sections"].contains("components")) return files;
    for (const auto& component : doc["sections"]["components"]) files.push_back(component["file"].get<std::string>());
    return files;
}

class ComponentsTest : public HostTest {
protected:
    // Every test reaches the open parts through the session's single part collection; the pointer
    // is dereferenced without a null check.
    PartCollection& parts() { return *Session::GetSession()->Parts(); }
    // Builds a path inside the fixture's scratch directory, so expected paths are formed the same
    // way as the ones FullPath reports. Names may hold subfolders, as in "mould/sub/core.prt".
    std::string folder(const std::string& name) { return scratch_.file(name); }

    // plate and core in the top's folder, core holding insert from its own subfolder.
    std::string writeMould(const std::string& into) {
        return writeTestAssembly(into, "top.prt", {{"plate.prt", {}}, {"sub/core.prt", {{"sub/insert.prt", {}}}}});
    }

    // Takes the list of open parts once and closes each part in it, so a later Open starts with no
    // part loaded and reads every file from disk.
    void closeAll() {
        for (BasePart* part : parts().ToArray()) parts().Close(part);
    }

private:
    // Every file a test writes lies under this directory; tests reach it only through folder().
    ScratchDir scratch_;
};

// Each part names its components relative to its own folder: top names "sub/core.prt", while core
// names the same insert that the helper got as "sub/insert.prt" just "insert.prt". A part without
// components has no entry at all.
TEST_F(ComponentsTest, AssemblyFilesNameTheirComponentsRelativeToTheirFolder) {
    const std::string top = writeMould(folder("mould"));
    EXPECT_TRUE(parts().ToArray().empty()) << "the helper leaves no part open";
    EXPECT_EQ(componentFiles(top), (std::vector<std::string>{"plate.prt", "sub/core.prt"}));
    EXPECT_EQ(componentFiles(folder("mould/sub/core.prt")), (std::vector<std::string>{"insert.prt"}));
    EXPECT_TRUE(componentFiles(folder("mould/plate.prt")).empty());
}

TEST_F(ComponentsTest, OpeningAnAssemblyLoadsItsTreeAndSavingItGivesTheSameFile) {
    const std::string top = writeMould(folder("mould"));
    const std::string saved = readFile(top);

    PartLoadStatus* status = nullptr;
    BasePart* part = parts().OpenDisplay(top, &status);
    // The caller owns the load status. Wrapping it at once frees it on every exit, including the
    // early return of a failed ASSERT.
    std::unique_ptr<PartLoadStatus> owned(status);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->NumberUnloadedParts(), 0);
    EXPECT_EQ(parts().Display(), part);
    EXPECT_EQ(parts().Work(), part);
    // All four parts are loaded, so opening follows components down every level and not just the
    // top's own children.
    EXPECT_EQ(parts().ToArray().size(), 4u) << "top, plate, core and insert";

    Component* root = part->ComponentAssembly()->RootComponent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Prototype(), part);
    EXPECT_EQ(root->DisplayName().str(), "top");
    EXPECT_EQ(root->Parent(), nullptr);
    const std::vector<Component*> children = root->GetChildren();
    ASSERT_EQ(namesOf(children), (std::vector<std::string>{"plate", "core"}));
    EXPECT_EQ(children[1]->Prototype()->FullPath().str(), folder("mould/sub/core.prt"));
    EXPECT_EQ(children[1]->Parent(), root);
    // The helper wrote no reference set or layer, and the component reads back as "Entire Part" on
    // layer -1.
    EXPECT_EQ(children[1]->ReferenceSet().str(), "Entire Part");
    EXPECT_EQ(children[1]->Layer(), -1);
    // Repeated calls return the same pointers, so component pointers held from an earlier call
    // stay comparable.
    EXPECT_EQ(root->GetChildren(), children) << "the same component objects every time";

    const std::vector<Component*> grandchildren = children[1]->GetChildren();
    ASSERT_EQ(namesOf(grandchildren), (std::vector<std::string>{"insert"}));
    EXPECT_EQ(grandchildren[0]->Prototype()->FullPath().str(), folder("mould/sub/insert.prt"));
    // Through the UF layer, a component's tag maps to its prototype part's tag; a part's own tag
    // gives NULL_TAG.
    EXPECT_EQ(UF_ASSEM_ask_prototype_of_occ(grandchildren[0]->Tag()), grandchildren[0]->Prototype()->Tag());
    EXPECT_EQ(UF_ASSEM_ask_prototype_of_occ(part->Tag()), NULL_TAG) << "a part is not a component";

    // Saving an assembly that was only opened writes back byte for byte the file the helper wrote.
    part->Save();
    EXPECT_EQ(readFile(top), saved);
}

// Components are stored relative to their folders, so renaming the whole folder still finds every
// part under its new name.
TEST_F(ComponentsTest, AMovedAssemblyFolderStillFindsItsComponents) {
    writeMould(folder("before"));
    fs::rename(folder("before"), folder("after"));

    PartLoadStatus* status = nullptr;
    BasePart* part = parts().Open(folder("after/top.prt"), &status);
    std::unique_ptr<PartLoadStatus> owned(status);
    EXPECT_EQ(status->NumberUnloadedParts(), 0);
    for (BasePart* open : parts().ToArray())
        EXPECT_EQ(open->FullPath().str().rfind(folder("after") + "/", 0), 0u) << open->FullPath().str();
    // Child 1 is core and its child 0 is insert, following the order in which writeMould lists
    // them.
    EXPECT_EQ(part->ComponentAssembly()->RootComponent()->GetChildren()[1]->GetChildren()[0]->Prototype()->FullPath().str(),
              folder("after/sub/insert.prt"));
}

// Two kinds of failure are set up: plate is removed (file not found), and insert is overwritten
// with text (bad file). They are reported as entries 0 and 1, each with its full path, code and
// text.
TEST_F(ComponentsTest, PartsThatCannotBeLoadedAreListedInTheLoadStatus) {
    const std::string top = writeMould(folder("mould"));
    fs::remove(folder("mould/plate.prt"));
    writeFile(folder("mould/sub/insert.prt"), "this is no part file");

    PartLoadStatus* status = nullptr;
    BasePart* part = parts().OpenDisplay(top, &status);
    std::unique_ptr<PartLoadStatus> owned(status);
    ASSERT_EQ(status->NumberUnloadedParts(), 2);
    EXPECT_EQ(status->GetPartName(0).str(), folder("mould/plate.prt"));
    EXPECT_EQ(status->GetStatus(0), UF_PART_err_file_not_found);
    EXPECT_EQ(status->GetStatusDescription(0).str(), "File not found");
    EXPECT_EQ(status->GetPartName(1).str(), folder("mould/sub/insert.prt"));
    EXPECT_EQ(status->GetStatus(1), UF_PART_err_bad_file);
    EXPECT_EQ(status->GetStatusDescription(1).str(), "The file is not a part file");
    // Indices outside 0 to NumberUnloadedParts()-1 throw, both past the end (2) and below zero
    // (-1).
    EXPECT_THROW(status->GetPartName(2), NXException);
    EXPECT_THROW(status->GetStatus(-1), NXException);
    EXPECT_EQ(parts().Display(), part) << "the assembly opens without the parts it misses";

    // The missing plate stays in the tree as a component with a null prototype, no children and no
    // prototype tag.
    Component* plate = part->ComponentAssembly()->RootComponent()->GetChildren()[0];
    EXPECT_EQ(plate->Prototype(), nullptr);
    EXPECT_TRUE(plate->GetChildren().empty());
    EXPECT_EQ(UF_ASSEM_ask_prototype_of_occ(plate->Tag()), NULL_TAG);
    const std::string info = nxhost::describePart(*dynamic_cast<Part*>(part));
    EXPECT_NE(info.find("plate: plate.prt (not loaded)"), std::string::npos) << info;

    // Saving keeps the unloaded component's file entry, so the reference to plate.prt is not lost
    // even though plate itself was never read.
    part->Save();
    EXPECT_EQ(componentFiles(top), (std::vector<std::string>{"plate.prt", "sub/core.prt"}))
        << "a component that is not loaded keeps its file";

    // A part file put back later is found when the assembly is opened again.
    nxhost::createEmptyPartFile(folder("mould/plate.prt"), 1);
    parts().Open(top, &status);
    std::unique_ptr<PartLoadStatus> again(status);
    // Only insert is unloaded now, since plate.prt was written back before the second Open.
    EXPECT_EQ(status->NumberUnloadedParts(), 1) << "the bad insert file stays unloaded";
    EXPECT_NE(plate->Prototype(), nullptr);
}

// A component whose part lies outside the assembly's folder is saved under its absolute path, and
// one in the same folder under its plain file name.
TEST_F(ComponentsTest, AddComponentPlacesThePartAndNamesAPartOutsideTheFolderByItsPath) {
    fs::create_directories(folder("elsewhere"));
    fs::create_directories(folder("project"));
    nxhost::createEmptyPartFile(folder("elsewhere/model.prt"), 1);
    Part* top = parts().NewDisplay(folder("project/top.prt"), BasePart::UnitsMillimeters);
    EXPECT_EQ(top->ComponentAssembly()->RootComponent(), nullptr) << "a part without components has no root component";

    Matrix3x3 turned;  // a quarter turn about Z: X becomes Y
    turned.Xx = 0.0;
    turned.Xy = 1.0;
    turned.Yx = -1.0;
    turned.Yy = 0.0;
    PartLoadStatus* status = nullptr;
    // The component goes into top from another folder, with reference set "None", name "model",
    // origin (10,0,0), the quarter turn and layer -1.
    Component* model = top->ComponentAssembly()->AddComponent(folder("elsewhere/model.prt"), "None", "model",
                                                              Point3d(10.0, 0.0, 0.0), turned, -1, &status, true);
    std::unique_ptr<PartLoadStatus> owned(status);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(status->NumberUnloadedParts(), 0);
    // Adding a component marks the assembly as modified, so it needs saving.
    EXPECT_TRUE(top->IsModified());
    EXPECT_EQ(model->DisplayName().str(), "model");
    EXPECT_EQ(model->Name().str(), "model");
    EXPECT_EQ(model->ReferenceSet().str(), "None");
    EXPECT_EQ(model->Parent(), top->ComponentAssembly()->RootComponent());

    // A component of the model, placed in the model's coordinates, lies turned in the top's.
    nxhost::createEmptyPartFile(folder("elsewhere/pin.prt"), 1);
    // The pin is added to the model part itself, not to top. It is placed at (5,0,0) in the
    // model's coordinates with the orientation Matrix3x3() builds, on layer 3, with an empty name
    // and no status pointer.
    BasePart* modelPart = model->Prototype();
    Component* pinInModel = modelPart->ComponentAssembly()->AddComponent(folder("elsewhere/pin.prt"), "Entire Part", "",
                                                                         Point3d(5.0, 0.0, 0.0), Matrix3x3(), 3, nullptr, false);
    EXPECT_EQ(pinInModel->DisplayName().str(), "pin") << "an empty name takes the part's leaf";
    const std::vector<Component*> pins = model->GetChildren();
    ASSERT_EQ(pins.size(), 1u);
    // A component object belongs to one place in one assembly: the pin seen below top's model is a
    // different object from the one returned for the model part.
    EXPECT_NE(pins[0], pinInModel) << "the pin below the top is its own component, apart from the model's";
    Point3d at;
    Matrix3x3 axes;
    // The model's turn maps the pin's offset (5,0,0) to (0,5,0), and adding the model's origin
    // (10,0,0) gives (10,5,0). The pin's X axis now points along the top's Y, so Xy is 1.
    pins[0]->GetPosition(at, axes);
    EXPECT_DOUBLE_EQ(at.X, 10.0);
    EXPECT_DOUBLE_EQ(at.Y, 5.0);
    EXPECT_DOUBLE_EQ(axes.Xy, 1.0);
    // The layer given when the pin was added to the model also holds for the pin seen below top.
    EXPECT_EQ(pins[0]->Layer(), 3);

    // Every open part is saved, including model.prt, which now holds the pin.
    for (BasePart* part : parts().ToArray()) part->Save();
    // model.prt lies outside project, so top stores its absolute path; pin.prt shares model's
    // folder and is stored as "pin.prt".
    EXPECT_EQ(componentFiles(folder("project/top.prt")), (std::vector<std::string>{folder("elsewhere/model.prt")}));
    EXPECT_EQ(componentFiles(folder("elsewhere/model.prt")), (std::vector<std::string>{"pin.prt"}));

    // Closing everything and reopening from disk shows that both levels, top→model and model→pin,
    // were written.
    closeAll();
    PartLoadStatus* reopened = nullptr;
    BasePart* again = parts().Open(folder("project/top.prt"), &reopened);
    std::unique_ptr<PartLoadStatus> reopenedOwned(reopened);
    EXPECT_EQ(reopened->NumberUnloadedParts(), 0);
    Component* root = again->ComponentAssembly()->RootComponent();
    EXPECT_EQ(namesOf(root->GetChildren()[0]->GetChildren()), (std::vector<std::string>{"pin"}));
}

// Each refused case must throw NXException, leave the status pointer null and leave the number of
// components under the target's root unchanged.
TEST_F(ComponentsTest, AddComponentRefusesWhatTheHostRefuses) {
    const std::string top = writeMould(folder("mould"));
    // OpenDisplay also accepts a null status pointer, when the caller does not want the load
    // status.
    BasePart* part = parts().OpenDisplay(top, nullptr);
    BasePart* insert = parts().FindObject(folder("mould/sub/insert.prt"));
    ASSERT_NE(insert, nullptr);
    nxhost::createEmptyPartFile(folder("loose.prt"), 1);

    struct Case {
        const char* why;
        BasePart* into;
        std::string file;
        int layer;
    };
    // Layers -2 and 257 are refused. Adding a part to itself, and adding top into insert, which
    // lies below top, would each make a part hold itself.
    const Case cases[] = {
        {"a missing file", part, folder("missing.prt"), -1},
        {"a layer below -1", part, folder("loose.prt"), -2},
        {"a layer above 256", part, folder("loose.prt"), 257},
        {"the part itself", part, top, -1},
        {"a part that holds the assembly", insert, top, -1},
    };
    for (const Case& refused : cases) {
        // A part with no components, such as insert, has no root component, so its count is taken
        // as 0 rather than reading through a null pointer.
        const std::size_t before = refused.into->ComponentAssembly()->RootComponent()
                                       ? refused.into->ComponentAssembly()->RootComponent()->GetChildren().size()
                                       : 0;
        PartLoadStatus* status = nullptr;
        EXPECT_THROW(refused.into->ComponentAssembly()->AddComponent(refused.file, "None", "x", Point3d(), Matrix3x3(),
                                                                     refused.layer, &status, true),
                     NXException)
            << refused.why;
        // On refusal no status is handed out, so there is nothing to free.
        EXPECT_EQ(status, nullptr) << refused.why;
        const std::size_t after = refused.into->ComponentAssembly()->RootComponent()
                                      ? refused.into->ComponentAssembly()->RootComponent()->GetChildren().size()
                                      : 0;
        EXPECT_EQ(after, before) << refused.why;
    }
}

// After SaveAs, the component still points to the same part object, and saving the assembly
// records the part's new file name.
TEST_F(ComponentsTest, AComponentFollowsItsPartSavedUnderANewName) {
    const std::string top = writeMould(folder("mould"));
    BasePart* part = parts().Open(top);
    BasePart* plate = parts().FindObject(folder("mould/plate.prt"));
    // SaveAs returns an object the caller must delete; it is not inspected here.
    delete plate->SaveAs(folder("mould/plate_v2.prt"));
    Component* component = part->ComponentAssembly()->RootComponent()->GetChildren()[0];
    EXPECT_EQ(component->Prototype(), plate);
    EXPECT_EQ(component->Prototype()->Leaf().str(), "plate_v2");
    part->Save();
    EXPECT_EQ(componentFiles(top), (std::vector<std::string>{"plate_v2.prt", "sub/core.prt"}));
}

// In two parts that hold each other, opening a loads b once, and the tree below b ends with a
// component for a that has no children.
TEST_F(ComponentsTest, AnAssemblyThatHoldsItselfStillOpensAndEnds) {
    // Two parts written by hand that hold each other.
    const std::string part = R"({"format":"nxhost-part","version":1,"units":"millimeters","sections":{"components":[
        {"name":"%s","file":"%s.prt","referenceSet":"","layer":-1,"origin":[0,0,0],"orientation":[1,0,0,0,1,0,0,0,1]}]}})";
    // Each call fills both placeholders with the same name, so fill("b") gives the component name
    // "b" and the file "b.prt".
    auto fill = [&](const std::string& name) {
        std::string text = part;
        text.replace(text.find("%s"), 2, name);
        text.replace(text.find("%s"), 2, name);
        return text;
    };
    writeFile(folder("a.prt"), fill("b"));
    writeFile(folder("b.prt"), fill("a"));

    PartLoadStatus* status = nullptr;
    BasePart* a = parts().Open(folder("a.prt"), &status);
    std::unique_ptr<PartLoadStatus> owned(status);
    EXPECT_EQ(status->NumberUnloadedParts(), 0);
    // at() throws if a level has no children, instead of reading past the end.
    Component* b = a->ComponentAssembly()->RootComponent()->GetChildren().at(0);
    Component* aBelowB = b->GetChildren().at(0);
    EXPECT_EQ(aBelowB->Prototype(), a);
    EXPECT_TRUE(aBelowB->GetChildren().empty()) << "the tree stops where a part comes back";
    const std::string info = nxhost::describePart(*dynamic_cast<Part*>(a));
    EXPECT_NE(info.find("b: b.prt"), std::string::npos) << info;
}

// Each entry breaks one rule: components is an object instead of an array, the file is empty, the
// layer is 300, the origin has two numbers, or the name is missing. Open must throw
// UF_PART_err_bad_file with a message that mentions "component"; if Open returns, the test fails.
TEST_F(ComponentsTest, BadComponentEntriesRefuseThePartFile) {
    const char* entries[] = {
        R"("components":{})",
        R"("components":[{"name":"x","file":"","referenceSet":"","layer":-1,"origin":[0,0,0],"orientation":[1,0,0,0,1,0,0,0,1]}])",
        R"("components":[{"name":"x","file":"x.prt","referenceSet":"","layer":300,"origin":[0,0,0],"orientation":[1,0,0,0,1,0,0,0,1]}])",
        R"("components":[{"name":"x","file":"x.prt","referenceSet":"","layer":-1,"origin":[0,0],"orientation":[1,0,0,0,1,0,0,0,1]}])",
        R"("components":[{"file":"x.prt","referenceSet":"","layer":-1,"origin":[0,0,0],"orientation":[1,0,0,0,1,0,0,0,1]}])",
    };
    for (const char* entry : entries) {
        // The same header wraps each entry, and bad.prt is overwritten on every pass.
        writeFile(folder("bad.prt"),
                  std::string(R"({"format":"nxhost-part","version":1,"units":"millimeters","sections":{)") + entry + "}}");
        try {
            parts().Open(folder("bad.prt"));
            ADD_FAILURE() << entry;
        } catch (const NXException& e) {
            EXPECT_EQ(e.ErrorCode(), UF_PART_err_bad_file) << entry;
            EXPECT_NE(std::string(e.what()).find("component"), std::string::npos) << e.what();
        }
    }
}

// Closing an assembly ends its component tags: afterwards the old tag no longer maps to any
// prototype.
TEST_F(ComponentsTest, ClosingAnAssemblyKillsItsComponentsTags) {
    const std::string top = writeMould(folder("mould"));
    BasePart* part = parts().Open(top);
    Component* plate = part->ComponentAssembly()->RootComponent()->GetChildren()[0];
    // Both tags are read before Close; afterwards only the stored tag values are used, not the
    // plate pointer.
    const tag_t plateTag = plate->Tag();
    const tag_t platePart = plate->Prototype()->Tag();
    EXPECT_EQ(UF_ASSEM_ask_prototype_of_occ(plateTag), platePart);
    parts().Close(part);
    EXPECT_EQ(UF_ASSEM_ask_prototype_of_occ(plateTag), NULL_TAG);
}

}  // namespace
