// Face centre lines: two lines through a planar face's point, along the WCS X and Y directions,
// spanning the face's box in that direction with an extension at both ends. No button runs it;
// a caller constructs it and calls Show.
#pragma once

#include <string>

#include "NXOpen/Face.hxx"
#include "NXOpen/MathTypes.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/DoubleBlock.hxx"
#include "NXOpen/BlockStyler/FaceCollector.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/LineColorFontWidth.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_faceCenterLine {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_faceCenterLine();
    ~zentrikToolKits_faceCenterLine();
    zentrikToolKits_faceCenterLine(const zentrikToolKits_faceCenterLine&) = delete;
    zentrikToolKits_faceCenterLine& operator=(const zentrikToolKits_faceCenterLine&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // The two lines of the face: 0, or 1 after a failure (the result of the second line).
    int createPlanarCenterLines(NXOpen::Face* face);
    // One line on the plane through the point with the normal, from the start point along the end
    // option's direction between the two signed distances: 0, or 1 after a failure shown in the
    // "Block Styler" box.
    int createLine(const NXOpen::Point3d& point, const NXOpen::Vector3d& normal, NXOpen::Point* startPoint, int endOption,
                   double startDistance, double endDistance);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::FaceCollector* face_select0 = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::LineColorFontWidth* lineColorFontWidth0 = nullptr;
    NXOpen::BlockStyler::DoubleBlock* doubleExtension = nullptr;
};
