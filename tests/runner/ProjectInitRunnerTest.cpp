// The project wizard through the nxhost runner with user scripts: the demo's script, and the new
// top file of every template under both naming rules.
#include <filesystem>

#include "HostTest.hxx"
#include "RunnerProcess.hxx"

namespace {

namespace fs = std::filesystem;
using nxhost::testing::HostTest;
using nxhost::testing::ScratchDir;
using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;

TEST_F(HostTest, RunnerStartsAProjectWithTheExampleScript) {
    ScratchDir scratch;
    fs::create_directory(scratch.file("P100"));
    ASSERT_EQ(runner("new model.prt", scratch.path()).exitCode, 0);
    const RunnerRun press = runner("press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --part model.prt --save --script " ZENTRIK_EXAMPLES_DIR
                                   "/projectinit/projectinit.script",
                                   scratch.path());
    EXPECT_EQ(press.exitCode, 0) << press.output;
    EXPECT_TRUE(contains(press.output, "[dialog closed] zentrikToolKits_projectInit.dlx (OK)")) << press.output;
    EXPECT_FALSE(contains(press.output, "[script error]")) << press.output;

    const RunnerRun info = runner("info P100/P100_zentrikAss.prt", scratch.path());
    EXPECT_EQ(info.exitCode, 0) << info.output;
    const std::string expected[] = {
        "    [Zentrik项目初始化属性] 项目编号 = \"P100\" (string)\n"
        "    [Zentrik项目初始化属性] 设计人员 = \"张伟\" (string)\n"
        "    [Zentrik项目初始化属性] 创建日期 = \"2024-05-20\" (string)\n"
        "    [Zentrik项目初始化属性] 客户名称 = \"华东精密模具有限公司\" (string)\n"
        "    [Zentrik项目初始化属性] 产品名称 = \"前模仁\" (string)\n"
        "    [Zentrik项目初始化属性] 英文名称 = \"CAVITY INSERT\" (string)\n"
        "    [Zentrik项目初始化属性] 产品版本 = \"A01\" (string)\n"
        "    [Zentrik项目初始化属性] 产品材料 = \"NAK80\" (string)\n"
        "    [Zentrik项目初始化属性] 产品硬度 = \"HRC33-37\" (string)\n"
        "    [Zentrik项目初始化属性] 产品尺寸 = \"160x120x40\" (string)\n",
        "    MOLDBASE: P100_moldbase.prt, reference set \"Entire Part\", layer original, at (0, 0, 0)\n"
        "      A_PLATE: P100_a_plate.prt, reference set \"Entire Part\", layer original, at (0, 0, 0)\n"
        "      B_PLATE: P100_b_plate.prt, reference set \"Entire Part\", layer original, at (0, 0, 0)\n"
        "    CAVITY: P100_cavity.prt, reference set \"Entire Part\", layer original, at (0, 0, 0)\n"
        "    CORE: P100_core.prt, reference set \"Entire Part\", layer original, at (0, 0, 0)\n"
        "    model: " + scratch.file("model.prt") + ", reference set \"None\", layer original, at (0, 0, 0)\n",
    };
    for (const std::string& part : expected) EXPECT_TRUE(contains(info.output, part)) << info.output;
    EXPECT_FALSE(contains(info.output, "not loaded")) << info.output;
}

TEST_F(HostTest, RunnerNamesTheNewTopByTemplateAndRule) {
    struct Case {
        const char* templateText;
        const char* rule;
        const char* top;
    };
    const Case cases[] = {
        {"Zentrik注塑模模板", "[项目编号]_[产品名称]", "P100_zentrikAss.prt"},
        {"Zentrik注塑模模板", "[产品名称]_[项目编号]", "zentrikAss_P100.prt"},
        {"Zentrik单零件模板", "[项目编号]_[产品名称]", "P100_piecePart.prt"},
        {"Zentrik单零件模板", "[产品名称]_[项目编号]", "piecePart_P100.prt"},
        {"Zentrik-A0-图模板", "[项目编号]_[产品名称]", "P100_master_part_dwg.prt"},
        {"Zentrik-A0-图模板", "[产品名称]_[项目编号]", "master_part_dwg_P100.prt"},
    };
    ScratchDir scratch;
    const std::string part = scratch.file("model.prt");
    ASSERT_EQ(runner("new " + part).exitCode, 0);
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        const std::string folder = scratch.file("project" + std::to_string(++run));
        fs::create_directory(folder);
        const std::string script = scratch.file("start" + std::to_string(run) + ".script");
        nxhost::testing::writeFile(script, std::string("set stringProjectNumber P100\nstep 3\nset stringTemplate ") + c.templateText +
                                               "\nset stringTemplateRule " + c.rule + "\nset FolderBrowserProject \"" + folder +
                                               "\"\nok\n");
        const RunnerRun press = runner("press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --save --part " + part + " --script " + script);
        EXPECT_EQ(press.exitCode, 0) << press.output;
        EXPECT_TRUE(fs::exists(fs::path(folder) / c.top)) << press.output;
        const RunnerRun info = runner("info " + folder + "/" + c.top);
        EXPECT_TRUE(contains(info.output, "    model: " + part + ", reference set \"None\"")) << info.output;
        EXPECT_TRUE(contains(info.output, "    [Zentrik项目初始化属性] 项目编号 = \"P100\" (string)\n")) << info.output;
    }
}

}  // namespace
