/*
 * Classifies PMI annotations with ordered tables. Each kind row pairs a dynamic_cast test with a
 * category, type and icon, and a lookup scans its table, returning the first row whose test
 * matches. Characteristics, frame styles and tolerance types are looked up by the host's integer
 * value through rowAt, which turns any out-of-range value into no row. Attribute lookups report no
 * match as nullopt, while dimension lookups fall back to an unknown-dimension entry.
 */
#include "toolkit/pmi/PmiClassificationTables.hpp"

#include <iterator>

#include "NXOpen/Annotations/PmiAttributeKinds.hxx"
#include "NXOpen/Annotations/PmiDimensionKinds.hxx"

namespace zentrik::pmi {

namespace {
using namespace NXOpen::Annotations;

// The test is true when the annotation is Kind or derives from it; a null annotation gives false,
// because dynamic_cast of null yields null.
template <typename Kind>
bool is(Annotation* annotation) {
    return dynamic_cast<Kind*>(annotation) != nullptr;
}

// One classification rule: a type test and the texts shown when it matches.
struct KindRow {
    bool (*matches)(Annotation*);
    KindTexts texts;
};

// Rows are tested from top to bottom and the first match wins, so a class that derives from
// another listed class must come before it.
const KindRow kAttributeRows[] = {
    {is<BalloonNote>, {"PMI属性", "符号注释", "pmi_balloon"}},
    {is<SurfaceFinish>, {"PMI属性", "粗糙度", "pmi_surface_finish"}},
    {is<CompanyProprietaryInformation>, {"安全标记", "公司专有信息", "pmi_company_proprietary_info"}},
    {is<CoordinateNote>, {"专用信息", "坐标注释", "pmi_coordinate_note"}},
    {is<EnterpriseIdentification>, {"专用信息", "企业标识", "pmi_enterprise_identifier"}},
    {is<ExportControl>, {"安全标记", "导出控制", "pmi_export_control"}},
    {is<GeneralNote>, {"专用信息", "一般注释", "pmi_general_note"}},
    {is<GovernmentSecurityInformation>, {"安全标记", "政府安全信息", "pmi_gov_security_info"}},
    {is<LocatorDesignator>, {"专用信息", "定位器指示符", "pmi_locator"}},
    {is<MaterialSpecification>, {"专用信息", "材料规格", "pmi_material_specification"}},
    {is<PartIdentification>, {"专用信息", "部件标识", "part_and_tag"}},
    {is<PmiInteger>, {"专用信息", "整数注释", "styler_integer"}},
    {is<PmiNumber>, {"专用信息", "数字注释", "styler_real"}},
    {is<PmiString>, {"专用信息", "字符串注释", "styler_string"}},
    {is<PmiUrlNote>, {"专用信息", "URL注释", "file_html"}},
    {is<PmiUserDefined>, {"专用信息", "用户自定义", "pmi_userdef_annotations"}},
    {is<ProcessSpecification>, {"专用信息", "工艺说明", "pmi_process_specification"}},
    {is<SpecificNote>, {"专用信息", "特定注释", "pmi_specific_note"}},
};

// Every dimension row shares this category, so the category list shows a single entry for all
// dimensions.
constexpr const char* kDimensionCategory = "尺寸公差";

// Several rows share an icon: the three angular kinds use angular_dim, and the three ordinate
// kinds use reference_ordinate_dim_origin.
const KindRow kDimensionRows[] = {
    {is<PmiAngularDimension>, {kDimensionCategory, "角度尺寸", "angular_dim"}},
    {is<PmiArcLengthDimension>, {kDimensionCategory, "弧长尺寸", "arclength_dim"}},
    {is<PmiChamferDimension>, {kDimensionCategory, "倒斜角尺寸", "chamfer_dim"}},
    {is<PmiConcentricCircleDimension>, {kDimensionCategory, "厚度尺寸", "thickness_dim"}},
    {is<PmiCylindricalDimension>, {kDimensionCategory, "圆柱尺寸", "cylindrical_dim"}},
    {is<PmiDiameterDimension>, {kDimensionCategory, "直径尺寸", "diameter_dim"}},
    {is<PmiFoldedRadiusDimension>, {kDimensionCategory, "半径尺寸（折叠）", "foldradius_dim"}},
    {is<PmiHoleDimension>, {kDimensionCategory, "孔标注", "hole_dim"}},
    {is<PmiHorizontalDimension>, {kDimensionCategory, "水平尺寸", "horizontal_dim"}},
    {is<PmiHorizontalOrdinateDimension>, {kDimensionCategory, "坐标尺寸（水平）", "reference_ordinate_dim_origin"}},
    {is<PmiMajorAngularDimension>, {kDimensionCategory, "角度尺寸（主）", "angular_dim"}},
    {is<PmiMinorAngularDimension>, {kDimensionCategory, "角度尺寸（辅）", "angular_dim"}},
    {is<PmiOrdinateOriginDimension>, {kDimensionCategory, "坐标尺寸（原点）", "reference_ordinate_dim_origin"}},
    {is<PmiParallelDimension>, {kDimensionCategory, "平行尺寸", "parallel_dim"}},
    {is<PmiPerpendicularDimension>, {kDimensionCategory, "垂直尺寸", "perpendicular_dim"}},
    {is<PmiRadiusDimension>, {kDimensionCategory, "半径尺寸", "radius_dim"}},
    {is<PmiVerticalDimension>, {kDimensionCategory, "竖直尺寸", "vertical_dim"}},
    {is<PmiVerticalOrdinateDimension>, {kDimensionCategory, "坐标尺寸（竖直）", "reference_ordinate_dim_origin"}},
};

// This entry is returned when no dimension row matches and supplies the same text for category and
// type.
constexpr KindTexts kUnknownDimension = {"未知尺寸类型 ", "未知尺寸类型 ", "questionmark"};

// By the host's characteristic value, from 0.
constexpr CharacteristicTexts kCharacteristics[] = {
    {"直线度", "straightness"},   {"平面度", "flatness"},         {"圆度", "circularity"},
    {"圆柱度", "cylindricity"},   {"线轮廓度", "tophalfcircle"},  {"面轮廓度", "tophalfmoon"},
    {"倾斜度", "angularity"},     {"垂直度", "perpendicularity"}, {"平行度", "parallelism"},
    {"位置度", "position"},       {"同轴度", "concentricity"},    {"对称度", "symmetry"},
    {"圆跳动", "runout_circular"}, {"全跳动", "runout_total"},     {"未知X", "quantity_drafting"},
};

// By the host's frame style value: single frame, composite frame.
constexpr const char* kFrameStyles[] = {"单选框", "复选框"};

using Cell = ToleranceCell;
// By the host's tolerance type value, from 0.
constexpr ToleranceTexts kToleranceTypes[] = {
    {"无公差", Cell::Empty, Cell::Empty},
    {"极限值-一行-小值在前", Cell::Upper, Cell::Lower},
    {"极限值-两行-大值在上", Cell::Upper, Cell::Lower},
    {"等双向公差", Cell::Upper, Cell::NegatedUpper},
    {"双向公差", Cell::Upper, Cell::Lower},
    {"单向正公差", Cell::Upper, Cell::Zero},
    {"单向负公差", Cell::Zero, Cell::Lower},
    {"基本尺寸", Cell::Empty, Cell::Empty},
    {"参考尺寸", Cell::Empty, Cell::Empty},
    {"极限值-一行-大值在前", Cell::Upper, Cell::Lower},
    {"极限值-两行-小值在上", Cell::Upper, Cell::Lower},
    {"限制和拟合", Cell::Upper, Cell::Lower},
};

template <typename Row, std::size_t N>
const Row* rowAt(const Row (&rows)[N], int index) {
    // Negative values and values of N or more give null. For example, kCharacteristics has 15
    // rows, so 14 yields the last row and 15 yields null.
    return (index >= 0 && static_cast<std::size_t>(index) < N) ? &rows[index] : nullptr;
}
}  // namespace

// A null annotation matches no row and so gives nullopt.
std::optional<KindTexts> attributeKindTexts(Annotation* attribute) {
    for (const KindRow& row : kAttributeRows)
        if (row.matches(attribute)) return row.texts;
    return std::nullopt;
}

KindTexts dimensionKindTexts(Annotation* dimension) {
    for (const KindRow& row : kDimensionRows)
        if (row.matches(dimension)) return row.texts;
    // A dimension of an unlisted kind, or a null one, is shown with the unknown-dimension texts.
    return kUnknownDimension;
}

std::optional<CharacteristicTexts> characteristicTexts(int characteristic) {
    // For example, characteristic 9 yields the 位置度 row with the position icon.
    if (const CharacteristicTexts* row = rowAt(kCharacteristics, characteristic)) return *row;
    return std::nullopt;
}

const char* frameStyleText(int style) {
    const char* const* row = rowAt(kFrameStyles, style);
    // Style 1 gives the composite-frame text; style 2 or -1 gives an empty text.
    return row ? *row : "";
}

std::optional<ToleranceTexts> toleranceTexts(int toleranceType) {
    // For example, type 3 gives the equal bilateral row, whose lower cell shows the negated upper
    // value; type 11 is the limits-and-fits row named by kLimitAndFitToleranceType.
    if (const ToleranceTexts* row = rowAt(kToleranceTypes, toleranceType)) return *row;
    return std::nullopt;
}

}  // namespace zentrik::pmi
