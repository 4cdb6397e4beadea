/*
 * Builds the shipped standard-part files from a fixed table in which each entry pairs a path below
 * the install folder with a function that writes that one file. Part files come from geometry
 * functions run inside writeNewPart. A feature's picture reruns the same geometry in a scratch
 * part beside the picture, draws it and deletes the scratch file. Writers never create folders, so
 * the parent folder must exist first, as make_standard_parts ensures.
 */
#include "StandardParts.hxx"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "NXOpen/Body.hxx"
#include "NXOpen/Part.hxx"
#include "NewPartFile.hxx"
#include "OutlinePicture.hxx"
#include "nxhost/ModelFactory.hxx"

#ifndef ZENTRIK_SHIPPED_INSTALL_DIR
// A relative path, so without a definition from the build it resolves against the current working
// directory.
#define ZENTRIK_SHIPPED_INSTALL_DIR "install"
#endif

namespace zentrik::tools {

namespace {
using NXOpen::Point3d;
using NXOpen::Vector3d;
using NXOpen::Features::Feature;

constexpr const char* kLibrary = "Data/data";
constexpr const char* kFeatures = "Data/standardFeaturePart";

// The axis of every cylinder here, so screws, pins, rings and the boss all stand along z.
const Vector3d kUp(0, 0, 1);

// ISO 4762: thread d, head diameter dk, head height k, socket across flats s, socket depth t.
struct CapScrew {
    double d, dk, k, s, t;
};

// Head on top of z = 0, shank down to -length, the hexagon socket sunk into the head's top.
void addCapScrew(NXOpen::Part& part, const CapScrew& size, double length) {
    // The head gets dk, the head diameter, and spans z = 0 to k. The shank spans -length to 0 and
    // meets the head's bottom face.
    NXOpen::Body* head = nxhost::createCylinder(part, Point3d(0, 0, 0), kUp, size.dk, size.k);
    NXOpen::Body* shank = nxhost::createCylinder(part, Point3d(0, 0, -length), kUp, size.d, length);
    nxhost::combineBodies(part, head, shank, Feature::BooleanTypeUnite);
    std::vector<Point3d> hexagon;
    const double corner = size.s / std::sqrt(3.0);  // circumradius of the hexagon across flats s
    // For M6, s = 5 gives corners 5 / √3 ≈ 2.89 from the axis, at 60° steps starting on +x. The
    // flats are then 2.5 from the axis.
    for (int i = 0; i < 6; ++i) {
        const double angle = M_PI / 3.0 * i;
        hexagon.emplace_back(corner * std::cos(angle), corner * std::sin(angle), size.k - size.t);
    }
    // The direction's length t + 1 carries the prism from the socket floor one unit past the
    // head's top: for M6 it runs from z = 3 to 7, against a top at 6. The cut therefore does not
    // end on the face itself.
    NXOpen::Body* socket = nxhost::createPrism(part, hexagon, Vector3d(0, 0, size.t + 1.0));
    nxhost::combineBodies(part, head, socket, Feature::BooleanTypeSubtract);
    head->SetName("SCREW");
}

void addDowelPin(NXOpen::Part& part, double diameter, double length) {
    nxhost::createCylinder(part, Point3d(0, 0, 0), kUp, diameter, length)->SetName("PIN");
}

void addLocatingRing(NXOpen::Part& part, double diameter, double height, double bore) {
    NXOpen::Body* ring = nxhost::createCylinder(part, Point3d(0, 0, 0), kUp, diameter, height);
    // The bore runs from z = -1 to 16, one unit past each face of the 0 to 15 ring, so the
    // subtraction goes through both ends.
    NXOpen::Body* hole = nxhost::createCylinder(part, Point3d(0, 0, -1), kUp, bore, height + 2);
    nxhost::combineBodies(part, ring, hole, Feature::BooleanTypeSubtract);
    ring->SetName("RING");
}

// The feature tool bodies: what the feature removes or adds, placed at the picked point.
void addPocket(NXOpen::Part& part) { nxhost::createBlock(part, Point3d(-20, -10, -10), 40, 20, 10)->SetName("POCKET"); }

void addBoss(NXOpen::Part& part) { nxhost::createCylinder(part, Point3d(0, 0, 0), kUp, 20, 10)->SetName("BOSS"); }

void addSlot(NXOpen::Part& part) {
    // A 22 x 8 block spans x = -11 to 11, and its ends get Ø8 cylinders centred on x = ±11. The
    // slot is therefore 22 + 8 = 30 long with round ends and 5 deep.
    NXOpen::Body* slot = nxhost::createBlock(part, Point3d(-11, -4, -5), 22, 8, 5);
    nxhost::combineBodies(part, slot, nxhost::createCylinder(part, Point3d(-11, 0, -5), kUp, 8, 5), Feature::BooleanTypeUnite);
    nxhost::combineBodies(part, slot, nxhost::createCylinder(part, Point3d(11, 0, -5), kUp, 8, 5), Feature::BooleanTypeUnite);
    slot->SetName("SLOT");
}

const CapScrew kM6{6, 10, 6, 5, 3};
const CapScrew kM8{8, 13, 8, 6, 4};

struct Entry {
    std::string path;  // relative to the install folder
    std::function<void(const std::string& fullPath)> write;
};

std::function<void(const std::string&)> partFile(std::function<void(NXOpen::Part&)> fill) {
    return [fill](const std::string& fullPath) { nxhost::testing::writeNewPart(fullPath, 1, fill); };
}

// The picture of a feature part: the part is made again in a scratch part and drawn.
std::function<void(const std::string&)> pictureOf(std::function<void(NXOpen::Part&)> fill) {
    // The scratch part is written as the picture's path plus .prt. The picture is drawn inside the
    // fill callback, while that part is still open, and the scratch file is removed afterwards.
    return [fill](const std::string& fullPath) {
        nxhost::testing::writeNewPart(fullPath + ".prt", 1, [&](NXOpen::Part& part) {
            fill(part);
            writeOutlinePicture(part, fullPath);
        });
        std::remove((fullPath + ".prt").c_str());
    };
}

void writeText(const std::string& fullPath, const std::string& text) {
    // Binary, so the text's line feeds reach the file unchanged.
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + fullPath);
}

const std::vector<Entry>& entries() {
    // Built once on the first call; every later call returns the same list in the same order.
    static const std::vector<Entry> all = [] {
        std::vector<Entry> list;
        const std::string screws = std::string(kLibrary) + "/螺钉/内六角圆柱头螺钉/";
        // The int cast makes the name M6x16 rather than to_string's 16.000000.
        for (double length : {16.0, 20.0})
            list.push_back({screws + "M6/M6x" + std::to_string(static_cast<int>(length)) + ".prt",
                            partFile([length](NXOpen::Part& p) { addCapScrew(p, kM6, length); })});
        for (double length : {20.0, 25.0})
            list.push_back({screws + "M8/M8x" + std::to_string(static_cast<int>(length)) + ".prt",
                            partFile([length](NXOpen::Part& p) { addCapScrew(p, kM8, length); })});
        const std::string locating = std::string(kLibrary) + "/定位件/";
        list.push_back({locating + "圆柱销/D6/D6x20.prt", partFile([](NXOpen::Part& p) { addDowelPin(p, 6, 20); })});
        list.push_back({locating + "圆柱销/D8/D8x30.prt", partFile([](NXOpen::Part& p) { addDowelPin(p, 8, 30); })});
        list.push_back({locating + "定位圈/D100/D100x15.prt",
                        partFile([](NXOpen::Part& p) { addLocatingRing(p, 100, 15, 36); })});

        const std::string features = std::string(kFeatures) + "/";
        const std::pair<const char*, std::function<void(NXOpen::Part&)>> featureParts[] = {
            {"pocket", addPocket}, {"boss", addBoss}, {"slot", addSlot}};
        for (const auto& [name, fill] : featureParts) {
            list.push_back({features + name + ".prt", partFile(fill)});
            list.push_back({features + name + ".bmp", pictureOf(fill)});
        }
        list.push_back({features + "imageEmptyName.bmp", [](const std::string& fullPath) { writeEmptyPicture(fullPath); }});
        // The set file names parts and pictures by file name alone, matching the feature entries
        // pushed above into the same folder.
        list.push_back({features + "STDFeatureSet.dat", [](const std::string& fullPath) {
                            writeText(fullPath,
                                      "# 标准特征：名称,特征零件,预览图（相对本文件夹）\n"
                                      "矩形腔 40x20x10,pocket.prt,pocket.bmp\n"
                                      "圆凸台 D20x10,boss.prt,boss.bmp\n"
                                      "腰形槽 30x8x5,slot.prt,slot.bmp\n");
                        }});
        return list;
    }();
    return all;
}
}  // namespace

std::vector<std::string> standardPartFiles() {
    std::vector<std::string> files;
    for (const Entry& entry : entries()) files.push_back(entry.path);
    return files;
}

// A linear search by exact string. Any path not spelled as standardPartFiles returns it throws
// invalid_argument without writing anything.
void writeStandardPartFile(const std::string& installFolder, const std::string& relativePath) {
    for (const Entry& entry : entries())
        if (entry.path == relativePath) {
            entry.write(installFolder + "/" + relativePath);
            return;
        }
    throw std::invalid_argument("there is no standard part file " + relativePath);
}

std::string shippedInstallFolder() { return ZENTRIK_SHIPPED_INSTALL_DIR; }

}  // namespace zentrik::tools
