// Centre points of conic edges: a point at the centre of each selected arc, ellipse or hyperbola and
// at the vertex of each selected parabola, curves and edges alike.
#pragma once

#include <string>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/CurveCollector.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolkits_createCurveCenter {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolkits_createCurveCenter();
    ~zentrikToolkits_createCurveCenter();
    zentrikToolkits_createCurveCenter(const zentrikToolkits_createCurveCenter&) = delete;
    zentrikToolkits_createCurveCenter& operator=(const zentrikToolkits_createCurveCenter&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    int filter_cb(NXOpen::BlockStyler::UIBlock* block, NXOpen::TaggedObject* selectObject);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // A point at the curve's centre (a parabola's vertex): the status of UF_CURVE_create_point, or 1
    // when the curve is no arc, ellipse, parabola or hyperbola.
    int createCenterPoint(unsigned int curve);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::CurveCollector* edge_select0 = nullptr;
};
