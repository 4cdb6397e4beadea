#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartLoadStatus.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf_assem.h"
#include "uf/uf_part.h"

namespace {

using namespace NXOpen;
using nxhost::testing::HostTest;
using nxhost::testing::readFile;
using nxhost::testing::writeFile;

TEST_F(HostTest, PartFilesRoundTripAndKeepTheirUnits) {
    nxhost::testing::ScratchDir scratch;
    const std::string path = scratch.file("inch.prt");
    nxhost::createEmptyPartFile(path, 2);
    const std::string first = readFile(path);

    PartCollection* parts = Session::GetSession()->Parts();
    auto* part = dynamic_cast<Part*>(parts->Open(path));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(parts->Open(path), part) << "an open part is not opened twice";
    EXPECT_EQ(part->Leaf().str(), "inch");
    parts->SetDisplay(part);
    int units = 0;
    EXPECT_EQ(UF_PART_ask_units(UF_ASSEM_ask_work_part(), &units), 0);
    EXPECT_EQ(units, UF_PART_ENGLISH);
    part->Save();
    EXPECT_EQ(readFile(path), first);
}

// A part file holding one point with the colour and layer given as JSON number text.
std::string pointPart(const std::string& color, const std::string& layer) {
    return "{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"millimeters\",\"sections\":{\"model\":{"
           "\"distanceTolerance\":0.01,\"wcs\":{\"origin\":[0,0,0],\"orientation\":[1,0,0,0,1,0,0,0,1]},"
           "\"workView\":{\"orientation\":[1,0,0,0,1,0,0,0,1],\"scale\":1,\"center\":[0,0,0]},"
           "\"coordinateSystems\":[],\"bodies\":[],\"curves\":[],\"expressions\":[],\"features\":[],"
           "\"points\":[{\"name\":\"P\",\"color\":" + color + ",\"layer\":" + layer + ",\"coordinates\":[0,0,0]}]}}}";
}

std::string componentPart(const std::string& layer) {
    return "{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"millimeters\",\"sections\":{\"components\":[{"
           "\"name\":\"C\",\"file\":\"c.prt\",\"referenceSet\":\"MODEL\",\"layer\":" + layer +
           ",\"origin\":[0,0,0],\"orientation\":[1,0,0,0,1,0,0,0,1]}]}}";
}

// A part file whose model section holds nothing but the distance tolerance, given as JSON number text.
std::string tolerancePart(const std::string& tolerance) {
    std::string text = pointPart("87", "1");
    text.replace(text.find("0.01"), 4, tolerance);
    return text;
}

std::string layersPart(const std::string& workLayer, const std::string& statuses) {
    return "{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"millimeters\",\"sections\":{\"layers\":{"
           "\"workLayer\":" + workLayer + ",\"statuses\":" + statuses + "}}}";
}

// The message of the refusal to open the file, empty when it opened.
std::string refusalOf(const std::string& path) {
    try {
        Session::GetSession()->Parts()->Open(path);
    } catch (const NXException& e) {
        return e.what();
    }
    return "";
}

TEST_F(HostTest, BadPartFilesAreRefusedWithAReasonNamingTheFile) {
    nxhost::testing::ScratchDir scratch;
    const std::string longText(5000, 'A');
    const std::pair<std::string, const char*> cases[] = {
        {"not json", "not a part file (JSON syntax error at line 1, column 2)"},
        {"{\"format\":\"other\"}", "not a part file"},
        {"{\"format\":7}", "not a part file"},
        {"{\"format\":\"nxhost-part\",\"version\":99,\"units\":\"millimeters\"}", "unsupported part file version 99"},
        {"{\"format\":\"nxhost-part\",\"version\":-1,\"units\":\"millimeters\"}", "unsupported part file version -1"},
        // 2^32 + 1, which an int conversion reads as version 1
        {"{\"format\":\"nxhost-part\",\"version\":4294967297,\"units\":\"millimeters\"}", "unsupported part file version 4294967297"},
        {"{\"format\":\"nxhost-part\",\"version\":1.5,\"units\":\"millimeters\"}", "unsupported part file version 1.5"},
        {"{\"format\":\"nxhost-part\",\"units\":\"millimeters\"}", "unsupported part file version null"},
        {"{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"cubits\"}", "unknown units \"cubits\""},
        {"{\"format\":\"nxhost-part\",\"version\":1,\"units\":5}", "\"units\" is not a text"},
        {"{\"format\":\"nxhost-part\",\"version\":1,\"units\":[\"inches\"]}", "\"units\" is not a text"},
        {"{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"inches\",\"sections\":{\"ghosts\":1}}", "unknown section"},
        // 2^32 + 87 and 2^32 + 5, which an int conversion reads as colour 87 and layer 5
        {pointPart("4294967383", "1"), "point 0's \"color\" is not a whole number in range"},
        {pointPart("87", "4294967301"), "point 0's \"layer\" is not a whole number in range"},
        {pointPart("18446744073709551615", "1"), "point 0's \"color\" is not a whole number in range"},
        {pointPart("87", "-4294967291"), "point 0's \"layer\" is not a whole number in range"},
        {pointPart("87", "300"), "Layer 300 does not exist"},
        {pointPart("87.5", "1"), "point 0's \"color\" is not a whole number in range"},
        // 2^64 - 1, which a conversion to a signed number reads as -1, the original layer
        {componentPart("18446744073709551615"), "component 1's layer is not a whole number from -1 to 256"},
        {componentPart("4294967297"), "component 1's layer is not a whole number from -1 to 256"},
        // Numbers no double holds, named by the field they are the value of.
        {tolerancePart("1e999"), "the number at /sections/model/distanceTolerance is larger than any number the host can hold"},
        {tolerancePart("-1e400"), "the number at /sections/model/distanceTolerance is larger than any number the host can hold"},
        {pointPart(std::string(400, '9'), "1"), "the number at /sections/model/points/0/color is larger than any number"},
        {"{\"format\":\"nxhost-part\",\"version\":1e999}", "the number at /version is larger than any number"},
        {"{\"format\":\"nxhost-part\",\"a/b\":[[1,{\"c\":[]}],[2],{\"d\":[3,4e999]}]}", "the number at /a~1b/2/d/1 is larger"},
        // 2^32 + 1 and 2^32 + 2, which an int conversion reads as layer 1 and status 2
        {layersPart("4294967297", "{}"), "the layers section: work layer 4294967297 does not exist"},
        {layersPart("1", "{\"2\":4294967298}"), "the layers section: layer 2 has no status 2 or 3"},
    };
    for (const auto& [content, reason] : cases) {
        const std::string path = scratch.file("bad.prt");
        writeFile(path, content);
        const std::string refusal = refusalOf(path);
        EXPECT_NE(refusal.find("Cannot open part " + path + ": "), std::string::npos) << content << "\n" << refusal;
        EXPECT_NE(refusal.find(reason), std::string::npos) << content << "\n" << refusal;
        EXPECT_TRUE(Session::GetSession()->Parts()->ToArray().empty()) << "a refused part stays closed";
    }
    const std::string missing = refusalOf(scratch.file("missing.prt"));
    EXPECT_EQ(missing, "Cannot open part " + scratch.file("missing.prt") + ": file not found");
}

// A damaged body text or a long value must not flood the message with the file's content.
TEST_F(HostTest, RefusalsOfDamagedFilesStayShort) {
    nxhost::testing::ScratchDir scratch;
    const std::string body(20000, '7');
    const std::string cases[] = {
        // A raw line break inside a text ends the JSON token the parser read last: the whole body.
        "{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"millimeters\",\"brep\":\"" + body + "\n1\"}",
        "{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"" + body + "\"}",
        "{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"inches\",\"sections\":{\"" + body + "\":1}}",
    };
    for (const std::string& content : cases) {
        const std::string path = scratch.file("long.prt");
        writeFile(path, content);
        const std::string refusal = refusalOf(path);
        EXPECT_NE(refusal.find("Cannot open part " + path), std::string::npos) << refusal.substr(0, 200);
        EXPECT_LT(refusal.size(), path.size() + 400) << refusal.substr(0, 200);
    }
    writeFile(scratch.file("long.prt"), "{\"a\":\"" + body + "\n\"}");
    EXPECT_NE(refusalOf(scratch.file("long.prt")).find("JSON syntax error at line 1, column 20007"), std::string::npos)
        << "the place of the error, counted from 1";
}

TEST_F(HostTest, ClosedPartsTagsDie) {
    nxhost::testing::ScratchDir scratch;
    nxhost::createEmptyPartFile(scratch.file("a.prt"), 1);
    PartCollection* parts = Session::GetSession()->Parts();
    auto* part = dynamic_cast<Part*>(parts->Open(scratch.file("a.prt")));
    parts->SetDisplay(part);
    const tag_t tag = part->Tag();
    parts->Close(part);
    EXPECT_EQ(UF_ASSEM_ask_work_part(), NULL_TAG);
    int units = 0;
    EXPECT_NE(UF_PART_ask_units(tag, &units), 0);
    auto* again = dynamic_cast<Part*>(parts->Open(scratch.file("a.prt")));
    EXPECT_NE(again->Tag(), tag) << "tags are never reused";
}

// Files a part names that are no part files of ours: folders, devices, pipes, huge files, numbers
// that overflow. Each is refused with a message naming the file, at once and without reading it
// whole.
std::string dataFile(const std::string& name) { return std::string(NXHOST_TEST_DATA_DIR) + "/" + name; }

TEST_F(HostTest, OnlyRegularPartFilesOfBoundedSizeAreRead) {
    nxhost::testing::ScratchDir scratch;
    const std::string pipe = scratch.file("pipe.prt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    // Sparse: one byte over the limit costs no disk space.
    const std::string huge = scratch.file("huge.prt");
    writeFile(huge, "");
    ASSERT_EQ(::truncate(huge.c_str(), 256LL * 1024 * 1024 + 1), 0);

    const std::pair<std::string, std::string> cases[] = {
        {scratch.path(), "it is a folder, not a part file"},
        {"/dev/zero", "it is not a regular file (a device, pipe or socket)"},
        {pipe, "it is not a regular file (a device, pipe or socket)"},
        {huge, "the file has 268435457 bytes, more than the 268435456 bytes a part file may have"},
    };
    for (const auto& [path, reason] : cases)
        EXPECT_EQ(refusalOf(path), "Cannot open part " + path + ": " + reason);
}

TEST_F(HostTest, AComponentThatIsADeviceIsNotLoadedAndSaysWhy) {
    PartLoadStatus* loadStatus = nullptr;
    BasePart* assembly = Session::GetSession()->Parts()->Open(dataFile("component_dev_zero.prt"), &loadStatus);
    const std::unique_ptr<PartLoadStatus> status(loadStatus);
    ASSERT_NE(assembly, nullptr) << "the assembly opens without the component it cannot load";
    ASSERT_EQ(status->NumberUnloadedParts(), 1);
    EXPECT_EQ(status->GetPartName(0).str(), "/dev/zero");
    EXPECT_EQ(status->FailureReason(0), "Cannot open part /dev/zero: it is not a regular file (a device, pipe or socket)");
    EXPECT_NE(nxhost::describePart(*dynamic_cast<Part*>(assembly)).find("Z: /dev/zero (not loaded)"), std::string::npos);
}

// The next feature after the last timestamp an int holds would overflow the count.
TEST_F(HostTest, FeatureTimestampsStayInRange) {
    const std::string atTheEnd = dataFile("model_timestamp_int_max.prt");
    EXPECT_EQ(refusalOf(atTheEnd), "Cannot open part " + atTheEnd +
                                       ": the model section: feature 0's timestamp 2147483647 is beyond the last a "
                                       "feature can have (2147483646)");

    nxhost::testing::ScratchDir scratch;
    const std::string last = scratch.file("last.prt");
    std::string content = nxhost::testing::readFile(atTheEnd);
    content.replace(content.find("2147483647"), 10, "2147483646");
    writeFile(last, content);
    auto* part = dynamic_cast<Part*>(Session::GetSession()->Parts()->Open(last));
    ASSERT_NE(part, nullptr);
    try {
        nxhost::createBlock(*part, Point3d(0, 0, 0), 1, 2, 3);
        ADD_FAILURE() << "a feature after the last timestamp was made";
    } catch (const NXException& e) {
        EXPECT_STREQ(e.what(), "The part's feature history has no timestamp left for a new feature");
    }
}

}  // namespace
