// Rename component: the part is written under the new name in its folder, the assemblies that use
// it are saved naming the new file, and the old file is deleted; every refusal leaves the files as
// they were.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AssemblyCommandTest.hxx"
#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "nxhost/ShownBlocks.hxx"

namespace {

using zentrik::testing::AssemblyCommandTest;
using Texts = std::vector<std::string>;

constexpr const char* kButton = "ZENTRIK_RENAMECOMPONENT_BTN";
constexpr const char* kNotLoaded = "组件没有完全加载！";
constexpr const char* kNoName = "请输入新的组件名称，不能为空！";
constexpr const char* kNameExists = "新的组件名称已经存在，请指定新名称！";
constexpr const char* kSaveAsFailed = "另存失败！";
constexpr const char* kOldFileMissing = "组件不存在，删除失败！";
constexpr const char* kNameNotAFileName =
    "新的组件名称会成为文件名：不能是“.”或“..”，不能含有 \\ / : * ? \" < > | 或控制字符，首尾也不能是空格或点，也不能是设备名（con、prn、aux、nul、com1–com9、lpt1–lpt9）！";

class RenameComponent : public AssemblyCommandTest {
protected:
    // The names of the components of the open assembly's first level, with their part files.
    std::vector<std::string> componentFiles() {
        std::vector<std::string> files;
        NXOpen::Part* top = openPart(inFolder("top.prt"));
        if (top == nullptr) return files;
        for (NXOpen::Assemblies::Component* child : top->ComponentAssembly()->RootComponent()->GetChildren()) {
            NXOpen::BasePart* prototype = child->Prototype();
            files.push_back(child->DisplayName().str() + " -> " + (prototype ? prototype->FullPath().str() : "not loaded"));
        }
        return files;
    }
};

TEST_F(RenameComponent, TheFileTakesTheNewNameAndTheAssemblyOnDiskFollows) {
    openAssembly();
    nxhost::user().select("selection0", {"gear"}).set("string0", "gear_v2").ok();
    press(kButton);
    EXPECT_TRUE(messages().empty()) << transcript();

    const auto files = snapshot(scratch().path());
    EXPECT_EQ(files.count("gear.prt"), 0u);
    EXPECT_EQ(files.count("gear_v2.prt"), 1u);
    EXPECT_EQ(files.size(), 3u) << "top, sub/plate and the renamed part";

    // Reopened from disk, the assembly loads the renamed file.
    nxhost::resetSession();
    openAssembly();
    EXPECT_EQ(componentFiles(), (Texts{"gear -> " + inFolder("gear_v2.prt"), "plate -> " + inFolder("sub/plate.prt")}));
}

TEST_F(RenameComponent, SelectingFillsTheNameAndClearingEmptiesIt) {
    openAssembly();
    nxhost::user().select("selection0", {"plate"});
    nxhost::user().add({"show", {"string0"}});
    nxhost::user().select("selection0", {});
    nxhost::user().add({"show", {"string0"}});
    nxhost::user().cancel();
    press(kButton);
    Texts names;
    for (const nxhost::ShownBlock& shown : nxhost::shownBlocks())
        if (shown.id == "string0") names.push_back(shown.properties.at("Value").front());
    EXPECT_EQ(names, (Texts{"plate", ""}));
}

// Each refusal shows its message and changes no file.
TEST_F(RenameComponent, RefusedNamesChangeNoFile) {
    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {"", kNoName},
        {"top", kNameExists},
        {"gear", kNameExists},
        // File names are compared without regard to letter case.
        {"GEAR", kNameExists},
        {"Top", kNameExists},
        {"sub/gear", kNameNotAFileName},
        {"..\\gear", kNameNotAFileName},
        {"c:gear", kNameNotAFileName},
        {"gear*", kNameNotAFileName},
        {"gear?", kNameNotAFileName},
        {"\"gear\"", kNameNotAFileName},
        {"<gear>", kNameNotAFileName},
        {"gear|2", kNameNotAFileName},
        {"gear\t2", kNameNotAFileName},
        {".", kNameNotAFileName},
        {"..", kNameNotAFileName},
        {" gear", kNameNotAFileName},
        {"gear ", kNameNotAFileName},
        {".gear", kNameNotAFileName},
        {"gear.", kNameNotAFileName},
        // The platform keeps these names for devices, with any extension and in any letter case.
        {"con", kNameNotAFileName},
        {"NUL", kNameNotAFileName},
        {"Aux.v2", kNameNotAFileName},
        {"com1", kNameNotAFileName},
        {"LPT9", kNameNotAFileName},
    };
    const auto before = snapshot(scratch().path());
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.name + "\"");
        nxhost::resetSession();
        openAssembly();
        nxhost::user().select("selection0", {"gear"}).set("string0", c.name).apply().cancel();
        press(kButton);
        EXPECT_EQ(messages(), Texts{c.message});
        EXPECT_EQ(snapshot(scratch().path()), before);
    }
}

TEST_F(RenameComponent, NothingSelectedIsRefused) {
    openAssembly();
    const auto before = snapshot(scratch().path());
    nxhost::user().set("string0", "gear_v2").apply().cancel();
    press(kButton);
    EXPECT_EQ(messages(), Texts{kNotLoaded});
    EXPECT_EQ(snapshot(scratch().path()), before);
}

// A save that fails keeps the old file; an assembly that cannot be saved keeps it too, so no
// assembly on disk names a deleted file. The old file goes only when Save As reports everything
// saved and the new file is there: either alone is not enough.
TEST_F(RenameComponent, FailedSavesKeepTheOldFile) {
    const std::string newFile = inFolder("gear_v2.prt");
    struct Case {
        const char* why;
        std::function<void()> arm;
        std::string message;
    };
    const Case cases[] = {
        {"the save under the new name throws",
         [] { nxhost::injectFault("BasePart::SaveAs", nxhost::FaultKind::StandardException); }, kSaveAsFailed},
        {"the save under the new name is refused",
         [] { nxhost::injectFault("BasePart::SaveAs", nxhost::FaultKind::HostException); }, kSaveAsFailed},
        // Save As answers a file it could not write in its status, without throwing.
        {"the new file cannot be written",
         [] { nxhost::injectFault("writePartFile", nxhost::FaultKind::HostException); }, kSaveAsFailed},
        {"Save As reports the part unsaved while another program writes a file of the new name",
         [newFile] {
             nxhost::injectAction("BasePart::SaveAs", [newFile] { nxhost::testing::writeFile(newFile, "another program's"); });
             nxhost::injectFault("writePartFile", nxhost::FaultKind::HostException);
         },
         kSaveAsFailed},
        // The first query is the check that the new name is free, the second the one after Save As.
        {"Save As reports nothing unsaved but the new file is gone when it is looked for",
         [newFile] { nxhost::injectAction("UF_CFI_ask_file_exist", [newFile] { std::remove(newFile.c_str()); }, 1); },
         kSaveAsFailed},
        {"the assembly cannot be saved", [] { nxhost::injectFault("BasePart::Save", nxhost::FaultKind::HostException); },
         "装配保存失败，旧文件未删除：" + inFolder("top.prt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nxhost::resetSession();
        openAssembly();
        const std::string top = nxhost::testing::readFile(inFolder("top.prt"));
        const std::string gear = nxhost::testing::readFile(inFolder("gear.prt"));
        c.arm();
        nxhost::user().select("selection0", {"gear"}).set("string0", "gear_v2").apply().cancel();
        press(kButton);
        EXPECT_EQ(messages(), Texts{c.message});
        EXPECT_EQ(nxhost::testing::readFile(inFolder("gear.prt")), gear);
        EXPECT_EQ(nxhost::testing::readFile(inFolder("top.prt")), top);
        nxhost::clearFaults();
        std::remove(newFile.c_str());
    }
}

// The copy under the new name is written and the assembly names it; an old file that is gone, or
// that cannot be deleted, is named in a message.
TEST_F(RenameComponent, AnOldFileThatCannotBeDeletedIsReported) {
    namespace fs = std::filesystem;
    struct Case {
        const char* why;
        std::function<void(const std::string& old)> spoil;
        std::string message;
    };
    const Case cases[] = {
        {"the old file is gone", [](const std::string& old) { fs::remove(old); }, kOldFileMissing},
        {"a folder with a file in it took the old name",
         [](const std::string& old) {
             fs::remove(old);
             fs::create_directory(old);
             nxhost::testing::writeFile(old + "/kept.txt", "kept");
         },
         "旧文件删除失败：" + inFolder("gear.prt")},
    };
    const auto original = snapshot(scratch().path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nxhost::resetSession();
        for (const auto& entry : fs::directory_iterator(scratch().path())) fs::remove_all(entry.path());
        for (const auto& [file, text] : original) {
            fs::create_directories(fs::path(inFolder(file)).parent_path());
            nxhost::testing::writeFile(inFolder(file), text);
        }
        openAssembly();
        c.spoil(inFolder("gear.prt"));
        nxhost::user().select("selection0", {"gear"}).set("string0", "gear_v2").apply().cancel();
        press(kButton);
        EXPECT_EQ(messages(), Texts{c.message});
        EXPECT_TRUE(fs::is_regular_file(inFolder("gear_v2.prt")));
        nxhost::resetSession();
        openAssembly();
        EXPECT_EQ(componentFiles(), (Texts{"gear -> " + inFolder("gear_v2.prt"), "plate -> " + inFolder("sub/plate.prt")}));
    }
}

// A part holding a body linked from the renamed part is saved naming the new file, so the link
// keeps its source once the old file is deleted; a linking part that cannot be saved keeps the old
// file.
TEST_F(RenameComponent, PartsLinkedToTheRenamedPartNameItsNewFile) {
    struct Case {
        const char* why;
        bool saveFails;
        Texts messages;
        std::string linkedFrom;  // as the plate's link names its source on disk
    };
    const Case cases[] = {
        {"the linking part is saved", false, {}, "../gear_v2.prt"},
        {"the linking part cannot be saved", true, {"链接部件保存失败，旧文件未删除：" + inFolder("sub/plate.prt")}, ""},
    };
    const auto original = snapshot(scratch().path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nxhost::resetSession();
        for (const auto& [file, text] : original) nxhost::testing::writeFile(inFolder(file), text);
        std::remove(inFolder("gear_v2.prt").c_str());
        openAssembly();
        nxhost::user()
            .select("selectionObject", {"gear/body:0"})
            .select("selectionParent", {"plate"})
            .set("toggleAssociate", "true")
            .ok();
        press("ZENTRIK_ADDOBJ2COMP_BTN");
        ASSERT_TRUE(messages().empty()) << transcript();
        // The assembly is saved first, then the plate.
        if (c.saveFails) nxhost::injectFault("BasePart::Save", nxhost::FaultKind::HostException, 1, 1);
        nxhost::user().select("selection0", {"gear"}).set("string0", "gear_v2").apply().cancel();
        press(kButton);
        nxhost::clearFaults();
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(std::filesystem::exists(inFolder("gear.prt")), c.saveFails);

        nxhost::resetSession();
        auto* plate = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(inFolder("sub/plate.prt")));
        ASSERT_NE(plate, nullptr);
        const std::string info = nxhost::describePart(*plate);
        if (c.linkedFrom.empty()) {
            EXPECT_EQ(info.find("from body:0"), std::string::npos) << "the plate on disk is as it was: " << info;
        } else {
            EXPECT_NE(info.find("from body:0 of " + c.linkedFrom + ", moved by"), std::string::npos) << info;
            EXPECT_NE(info.find(", associative\n"), std::string::npos) << info;
        }
    }
}

}  // namespace
