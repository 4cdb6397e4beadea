/*
 * Sets up CAM test parts and reads the work part's program-order tree back as text. openSamplePart
 * copies the committed sample into the scratch folder before opening it, so tests may create or
 * rename groups freely; enterManufacturing moves the host to the CAM application, and
 * openSampleInManufacturing also marks the CAM session started. programOrder cuts the
 * program-order section out of the host's part description, and membersOf and rootMembers walk
 * that indented list by depth. writePreferences writes the preferences file that the dialogs read.
 */
#include "CamPluginTest.hxx"

#include <sstream>

#include "CamSample.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/CamSession.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"

namespace camtest {

// Each line is an operation as programOrder prints it: name, then in brackets its kind, tool
// number and adjust register. The lines must match the sample part exactly and in order.
const std::vector<std::string> kSampleProgramOperations = {
    "CAVITY_MILL (CavityMilling, tool number 1, adjust register 1)",
    "ZLEVEL_PROFILE (ZLevelMilling, tool number 0, adjust register 0)",
    "ZLEVEL_STEEP (VariableZLevelMilling, tool number 0, adjust register 0)",
    "CONTOUR_AREA (SurfaceContour, tool number 0, adjust register 0)",
};
const std::vector<std::string> kSampleCavity7Operations = {
    "FACE_MILLING (FaceMilling, tool number 0, adjust register 0)",
    "PLANAR_PROFILE (PlanarMilling, tool number 0, adjust register 0)",
    "GENERIC_MOTION (GenericMotionControl, tool number 0, adjust register 0)",
};

NXOpen::Part& CamPluginTest::openSamplePart() {
    // Copying to scratch means a test that creates or renames groups never changes the committed
    // sample.
    const std::string path = scratch().file("mould_cam.prt");
    nxhost::testing::writeFile(path, nxhost::testing::readFile(nxhost::testing::camSamplePath()));
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    // The dereference on return relies on Open giving a Part for the sample file; dynamic_cast
    // yields null otherwise.
    auto* part = dynamic_cast<NXOpen::Part*>(parts->Open(path));
    parts->SetDisplay(part);
    return *part;
}

void CamPluginTest::enterManufacturing() { nxhost::setApplicationModule(UF_APP_CAM); }

NXOpen::Part& CamPluginTest::openSampleInManufacturing() {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    // Marks the session as started, as after the first press of a CAM button. Tests that need to
    // watch the start itself use enterManufacturing alone.
    nxhost::setCamSessionStarted(true);
    return part;
}

// Keeps the lines after the exact heading "    program order:" for as long as each starts with six
// blanks, stripping those blanks. The first line without them ends the tree. The root then sits at
// indent 0 and its members at 2; for example "        PROGRAM" becomes "  PROGRAM".
std::vector<std::string> CamPluginTest::programOrder() {
    NXOpen::Part* work = NXOpen::Session::GetSession()->Parts()->Work();
    if (work == nullptr) return {};
    std::istringstream description(nxhost::describePart(*work));
    std::vector<std::string> lines;
    const std::string start = "    program order:";
    const std::string indent(6, ' ');
    bool inTree = false;
    for (std::string line; std::getline(description, line);) {
        if (line == start) {
            inTree = true;
        } else if (inTree) {
            if (line.compare(0, indent.size(), indent) != 0) break;
            lines.push_back(line.substr(indent.size()));
        }
    }
    return lines;
}

namespace {
// An empty or all-blank line gives npos, which is deeper than any real depth.
std::size_t indentOf(const std::string& line) { return line.find_first_not_of(' '); }

// Walks the lines after tree[at] while they are deeper than it, and keeps only those exactly two
// blanks deeper, with their indent removed. For example, under PROGRAM at depth 2, an operation at
// depth 4 is kept, a line at 6 is skipped, and the next line at 2 ends the walk.
std::vector<std::string> membersAt(const std::vector<std::string>& tree, std::size_t at) {
    std::vector<std::string> members;
    const std::size_t depth = indentOf(tree[at]);
    for (std::size_t i = at + 1; i < tree.size() && indentOf(tree[i]) > depth; ++i)
        if (indentOf(tree[i]) == depth + 2) members.push_back(tree[i].substr(depth + 2));
    return members;
}
}  // namespace

// The whole text after the indent must equal the name, so an operation only matches together with
// its bracketed suffix. The first match in tree order wins.
std::vector<std::string> CamPluginTest::membersOf(const std::string& group) {
    const std::vector<std::string> tree = programOrder();
    for (std::size_t i = 0; i < tree.size(); ++i)
        if (tree[i].substr(indentOf(tree[i])) == group) return membersAt(tree, i);
    return {};
}

std::vector<std::string> CamPluginTest::rootMembers() {
    const std::vector<std::string> tree = programOrder();
    // The root is taken as the first line whatever its name, so renaming NC_PROGRAM does not break
    // this.
    return tree.empty() ? std::vector<std::string>{} : membersAt(tree, 0);
}

void CamPluginTest::writePreferences(const std::string& masterName, const std::string& widthPattern) {
    // The values are inserted as given, without escaping, and stringProgramOwner is always written
    // empty.
    install().write("configurations/zentrikCamToolKitsPreferences.xml",
                    "<?xml version=\"1.0\" ?>\n<zentrikCamToolKitsPreferences>\n"
                    "    <ENBaseSetting stringMasterName=\"" + masterName + "\" stringProgramPostFix=\"" + widthPattern +
                        "\" />\n    <ENProgramOrder stringProgramOwner=\"\" />\n</zentrikCamToolKitsPreferences>\n");
}

}  // namespace camtest
