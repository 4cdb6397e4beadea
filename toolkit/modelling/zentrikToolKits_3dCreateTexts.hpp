// 3D text on a face: a text feature placed on a point picked on a face, edited live (text, height,
// font, placement by the manipulator), previewed as an extrusion of its curves and left in the part
// on Apply, optionally with its parameters removed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "NXOpen/CartesianCoordinateSystem.hxx"
#include "NXOpen/NXString.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/FaceCollector.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/OrientationBlock.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "NXOpen/Features/Extrude.hxx"
#include "NXOpen/Features/ExtrudeBuilder.hxx"
#include "NXOpen/Features/Text.hxx"
#include "NXOpen/Features/TextBuilder.hxx"
#include "common/Export.hpp"
#include "toolkit/modelling/FieldRefusals.hpp"

class ZENTRIK_EXPORT zentrikToolKits_3dCreateTexts {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_3dCreateTexts();
    ~zentrikToolKits_3dCreateTexts();
    zentrikToolKits_3dCreateTexts(const zentrikToolKits_3dCreateTexts&) = delete;
    zentrikToolKits_3dCreateTexts& operator=(const zentrikToolKits_3dCreateTexts&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // Each returns 0 when done and 1 after a failure shown in the "Block Styler" box; every edit
    // sets the undo mark "Edit Feature Parameters" and updates the model to it.
    int createInitialWords();
    int updateTextByMani(NXOpen::CartesianCoordinateSystem* csys);
    int updateTextName(const NXOpen::NXString& text);
    int updateFontname(const NXOpen::NXString& font);
    int updateTextSize(double size);
    int updateTextALL(NXOpen::CartesianCoordinateSystem* csys, const NXOpen::NXString& text, const NXOpen::NXString& font,
                      double size);
    int createExtrude(const NXOpen::NXString& start, const NXOpen::NXString& end);
    int editExtrude(const NXOpen::NXString& start, const NXOpen::NXString& end);
    // Deletes the preview extrusion, if any; its exceptions reach the calling callback.
    void deleteExturdeFeature();
    int removeParameters();

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::FaceCollector* face_select0 = nullptr;
    NXOpen::BlockStyler::SpecifyOrientation* manip0 = nullptr;
    NXOpen::BlockStyler::Group* groupSet = nullptr;
    NXOpen::BlockStyler::StringBlock* stringText = nullptr;
    NXOpen::BlockStyler::StringBlock* stringSize = nullptr;
    NXOpen::BlockStyler::StringBlock* stringType = nullptr;
    NXOpen::BlockStyler::StringBlock* stringHeight = nullptr;
    NXOpen::BlockStyler::Toggle* toggleAss = nullptr;
    NXOpen::BlockStyler::Button* buttonPreview = nullptr;
    NXOpen::BlockStyler::Group* groupMore = nullptr;
    NXOpen::BlockStyler::Button* buttonName = nullptr;
    NXOpen::BlockStyler::Button* buttonPartName = nullptr;
    NXOpen::BlockStyler::Button* buttonMaterial = nullptr;
    NXOpen::BlockStyler::Button* buttonDate = nullptr;
    NXOpen::BlockStyler::Button* buttonVendor = nullptr;
    NXOpen::BlockStyler::Button* buttonNumber = nullptr;
    NXOpen::BlockStyler::Button* buttonComment = nullptr;
    NXOpen::BlockStyler::Button* buttonWeight = nullptr;
    NXOpen::BlockStyler::SelectObject* selection0 = nullptr;

    NXOpen::Part* workPart = nullptr;
    std::string textLine;
    std::string sizeLine;
    std::string fontLine;
    std::string heightLine;
    std::vector<NXOpen::NXString> textList;
    std::vector<NXOpen::NXString> sizeList;
    std::vector<NXOpen::NXString> fontList;
    std::vector<NXOpen::NXString> heightList;
    NXOpen::Features::TextBuilder* textBuilder = nullptr;
    NXOpen::Features::Text* textFeature = nullptr;
    NXOpen::Features::ExtrudeBuilder* extrudeBuilder = nullptr;
    NXOpen::Features::Extrude* previewExtrude = nullptr;

private:
    // Set once Apply removed the parameters: the command then forgets the features it made.
    bool parametersRemoved = false;
    // The text, size and font fields whose value the text refused; Preview and Apply show it again.
    zentrik::FieldRefusals refusedFields;
    // Shows the refusal of the last edit again; empty when it was taken or not tried.
    std::function<void()> lastRefusal;
    // Sets the visible undo mark, runs the edit, updates the model to the mark and clears the
    // update-pending preference: 0, or 1 after a failure, shown by what `refused` makes of it.
    template <typename Edit, typename Refused>
    int editUnderMark(const char* markName, Edit&& edit, Refused&& refused);
    // One edit of the text feature under its undo mark; the change is applied to an edit builder.
    // A failure is shown in the "Block Styler" box, or as `refused` makes it.
    template <typename Change, typename Refused>
    int editText(Change&& change, Refused&& refused);
    template <typename Change>
    int editText(Change&& change);
    // The size edit of the dialog: a height the text cannot have is refused in the command's words.
    int resizeText(const NXOpen::NXString& typed);
    // After an edit of a field: the field holds the edit's refusal, or none when it was not refused.
    void noteField(const void* field);
    // Shows why an extrusion distance cannot be used and answers true; false for a usable one.
    bool refuseDistance(const NXOpen::NXString& distance);
    // Re-places the text on a coordinate system built from a transform.
    void placeOn(const NXOpen::Point3d& origin, const NXOpen::Vector3d& xAxis, const NXOpen::Vector3d& yAxis);
    void placeOnFacePick();
};
