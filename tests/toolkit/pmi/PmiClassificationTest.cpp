// Every row of the classification tables, through the dialog: one PMI per case in one part, the
// table looked at once, each row checked against the cells and icon its case expects.
#include <functional>

#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "PmiCommandTest.hxx"

namespace {

using namespace pmitest;
using nxhost::PmiSpec;

// Category cell shared by the annotation, weld, datum and frame rows. kDimensions is the category
// for every dimension row.
constexpr const char* kAid = "工程图辅助";
constexpr const char* kDimensions = "尺寸公差";

// The cells from column 3 on, and the icon.
struct Expected {
    // One field per cell, in the order the test compares them, starting at column 3, with the icon
    // kept apart. An empty string means the cell must be empty.
    std::string category, type, icon;
    std::string detail, content, dual, upper, lower, other;
    std::string before, after, above, below;
};

struct Case {
    std::string name;
    PmiSpec spec;
    Expected expected;
};

// Builds a spec of the given kind with one instance, "Front". Without fill, every other field
// keeps its default, so with(kind) makes a bare PMI of that kind.
PmiSpec with(const std::string& kind, const std::function<void(PmiSpec&)>& fill = nullptr) {
    PmiSpec spec;
    spec.kind = kind;
    spec.instances = {{"Front"}};
    if (fill) fill(spec);
    return spec;
}

// Only the kind cells and icon are set. Every other expected cell stays empty.
Expected kindOnly(const char* category, const char* type, const char* icon) {
    Expected expected;
    expected.category = category;
    expected.type = type;
    expected.icon = icon;
    return expected;
}

// Takes its copy by value, applies the change and returns it, so a kindOnly result can be adjusted
// inline.
Expected changed(Expected expected, const std::function<void(Expected&)>& change) {
    change(expected);
    return expected;
}

std::vector<Case> mainTableCases() {
    std::vector<Case> cases;
    // Text of several lines becomes one cell with "|" before each line: {"A","B"} gives "|A|B".
    // One line, as in the next-but-one case, shows as it is.
    cases.push_back({"label", with("PmiLabel", [](PmiSpec& s) { s.text = {"A", "B"}; }),
                     changed(kindOnly(kAid, "标签注释", "annotationeditor"), [](Expected& e) { e.content = "|A|B"; })});
    cases.push_back({"note of two lines", with("PmiNote", [](PmiSpec& s) { s.text = {"A", "B"}; }),
                     changed(kindOnly(kAid, "注释", "pmi_annotation_editor"), [](Expected& e) { e.content = "|A|B"; })});
    cases.push_back({"note of one line", with("PmiNote", [](PmiSpec& s) { s.text = {"技术要求"}; }),
                     changed(kindOnly(kAid, "注释", "pmi_annotation_editor"), [](Expected& e) { e.content = "技术要求"; })});
    cases.push_back({"note without text", with("PmiNote"), kindOnly(kAid, "注释", "pmi_annotation_editor")});
    // The type texts of the centre line and mark end in a space, and the region's type is a lone
    // space. These are compared exactly.
    cases.push_back({"centre line", with("PmiCenterline3d"), kindOnly(kAid, "中心线 ", "pmi_3d_centerline")});
    cases.push_back({"centre mark", with("PmiCenterMark"), kindOnly(kAid, "中心标记 ", "pmi_centermark")});
    cases.push_back({"region", with("Region"), kindOnly("区域", " ", "create_edit_free_form_region")});
    cases.push_back({"custom symbol", with("PmiCustomSymbol", [](PmiSpec& s) { s.symbolName = "检验标志"; }),
                     changed(kindOnly(kAid, "定制符号", "def_symbol"), [](Expected& e) { e.content = "检验标志"; })});
    // The weld's tail text lines land in the other column, joined the same way as note text.
    cases.push_back({"weld", with("PmiLineWeld", [](PmiSpec& s) { s.weldTailText = {"GB/T 985.1", "111"}; }),
                     changed(kindOnly(kAid, "焊接", "pmi_weld_symbol"), [](Expected& e) { e.other = "|GB/T 985.1|111"; })});
    // The datum letter and target number run together: "A" and 2 give "A2".
    cases.push_back({"datum target", with("DatumTarget", [](PmiSpec& s) {
                         s.datumLetter = "A";
                         s.targetNumber = 2;
                     }),
                     changed(kindOnly(kAid, "基准目标", "target_to_circarea"), [](Expected& e) { e.content = "A2"; })});
    // The letter fills the content cell, while the symbol's text lines, joined with "|", fill the
    // other column.
    cases.push_back({"datum feature symbol", with("Datum", [](PmiSpec& s) {
                         s.datumLetter = "B";
                         s.text = {"B", "基准"};
                     }),
                     changed(kindOnly(kAid, "基准特征符号", "datum_feature_symbol"), [](Expected& e) {
                         e.content = "B";
                         e.other = "|B|基准";
                     })});
    return cases;
}

// Each row gives kind, category, type and icon. The final plain attribute expects every cell and
// the icon to be empty.
std::vector<Case> attributeCases() {
    const std::vector<std::array<const char*, 4>> rows = {
        {"BalloonNote", "PMI属性", "符号注释", "pmi_balloon"},
        {"SurfaceFinish", "PMI属性", "粗糙度", "pmi_surface_finish"},
        {"CompanyProprietaryInformation", "安全标记", "公司专有信息", "pmi_company_proprietary_info"},
        {"CoordinateNote", "专用信息", "坐标注释", "pmi_coordinate_note"},
        {"EnterpriseIdentification", "专用信息", "企业标识", "pmi_enterprise_identifier"},
        {"ExportControl", "安全标记", "导出控制", "pmi_export_control"},
        {"GeneralNote", "专用信息", "一般注释", "pmi_general_note"},
        {"GovernmentSecurityInformation", "安全标记", "政府安全信息", "pmi_gov_security_info"},
        {"LocatorDesignator", "专用信息", "定位器指示符", "pmi_locator"},
        {"MaterialSpecification", "专用信息", "材料规格", "pmi_material_specification"},
        {"PartIdentification", "专用信息", "部件标识", "part_and_tag"},
        {"PmiInteger", "专用信息", "整数注释", "styler_integer"},
        {"PmiNumber", "专用信息", "数字注释", "styler_real"},
        {"PmiString", "专用信息", "字符串注释", "styler_string"},
        {"PmiUrlNote", "专用信息", "URL注释", "file_html"},
        {"PmiUserDefined", "专用信息", "用户自定义", "pmi_userdef_annotations"},
        {"ProcessSpecification", "专用信息", "工艺说明", "pmi_process_specification"},
        {"SpecificNote", "专用信息", "特定注释", "pmi_specific_note"},
        {"PmiAttribute", "", "", ""},  // an attribute of none of the classes
    };
    std::vector<Case> cases;
    for (const auto& [kind, category, type, icon] : rows) cases.push_back({kind, with(kind), kindOnly(category, type, icon)});
    return cases;
}

// Characteristic value i expects entry i's detail and icon, 0 through 14. Each frame uses style 0,
// so the other column carries the style-0 text.
std::vector<Case> frameCases() {
    const std::vector<std::pair<const char*, const char*>> characteristics = {
        {"直线度", "straightness"}, {"平面度", "flatness"},         {"圆度", "circularity"},   {"圆柱度", "cylindricity"},
        {"线轮廓度", "tophalfcircle"}, {"面轮廓度", "tophalfmoon"},  {"倾斜度", "angularity"},  {"垂直度", "perpendicularity"},
        {"平行度", "parallelism"},    {"位置度", "position"},       {"同轴度", "concentricity"}, {"对称度", "symmetry"},
        {"圆跳动", "runout_circular"}, {"全跳动", "runout_total"},   {"未知X", "quantity_drafting"},
    };
    std::vector<Case> cases;
    for (std::size_t value = 0; value < characteristics.size(); ++value) {
        const auto& [detail, icon] = characteristics[value];
        cases.push_back({"frame characteristic " + std::to_string(value),
                         with("Fcf", [value = static_cast<int>(value)](PmiSpec& s) {
                             s.characteristic = value;
                             s.text = {"0.05", "A"};
                         }),
                         changed(kindOnly(kAid, "形位公差", icon), [detail = detail](Expected& e) {
                             e.detail = detail;
                             e.content = "|0.05|A";
                             e.other = "单选框";
                         })});
    }
    // Characteristic 9 picks the tenth entry, position. Style 1 gives the second style text. The
    // single line "<&9>" stays as typed, while the two after lines join as "|后1|后2".
    cases.push_back({"composite frame with appended text", with("Fcf", [](PmiSpec& s) {
                         s.characteristic = 9;
                         s.frameStyle = 1;
                         s.text = {"<&9>"};
                         s.before = {"前"};
                         s.after = {"后1", "后2"};
                         s.above = {"4X"};
                         s.below = {"下"};
                     }),
                     changed(kindOnly(kAid, "形位公差", "position"), [](Expected& e) {
                         e.detail = "位置度";
                         e.content = "<&9>";
                         e.other = "复选框";
                         e.before = "前";
                         e.after = "|后1|后2";
                         e.above = "4X";
                         e.below = "下";
                     })});
    return cases;
}

std::vector<Case> dimensionKindCases() {
    const std::vector<std::array<const char*, 3>> rows = {
        {"PmiAngularDimension", "角度尺寸", "angular_dim"},
        {"PmiArcLengthDimension", "弧长尺寸", "arclength_dim"},
        {"PmiChamferDimension", "倒斜角尺寸", "chamfer_dim"},
        {"PmiConcentricCircleDimension", "厚度尺寸", "thickness_dim"},
        {"PmiCylindricalDimension", "圆柱尺寸", "cylindrical_dim"},
        {"PmiDiameterDimension", "直径尺寸", "diameter_dim"},
        {"PmiFoldedRadiusDimension", "半径尺寸（折叠）", "foldradius_dim"},
        {"PmiHoleDimension", "孔标注", "hole_dim"},
        {"PmiHorizontalDimension", "水平尺寸", "horizontal_dim"},
        {"PmiHorizontalOrdinateDimension", "坐标尺寸（水平）", "reference_ordinate_dim_origin"},
        {"PmiMajorAngularDimension", "角度尺寸（主）", "angular_dim"},
        {"PmiMinorAngularDimension", "角度尺寸（辅）", "angular_dim"},
        {"PmiOrdinateOriginDimension", "坐标尺寸（原点）", "reference_ordinate_dim_origin"},
        {"PmiParallelDimension", "平行尺寸", "parallel_dim"},
        {"PmiPerpendicularDimension", "垂直尺寸", "perpendicular_dim"},
        {"PmiRadiusDimension", "半径尺寸", "radius_dim"},
        {"PmiVerticalDimension", "竖直尺寸", "vertical_dim"},
        {"PmiVerticalOrdinateDimension", "坐标尺寸（竖直）", "reference_ordinate_dim_origin"},
    };
    std::vector<Case> cases;
    // Every listed kind gets main text "25" and the default tolerance type, so its detail is the
    // type-0 text. Several kinds share an icon: angular_dim and the ordinate icon each appear
    // three times.
    for (const auto& [kind, type, icon] : rows)
        cases.push_back({kind, with(kind, [](PmiSpec& s) { s.mainText = {"25"}; }),
                         changed(kindOnly(kDimensions, type, icon), [](Expected& e) {
                             e.detail = "无公差";
                             e.content = "25";
                         })});
    // A kind missing from the list falls back to one text, repeated in category and type with a
    // trailing space, and the questionmark icon.
    cases.push_back({"dimension of no listed kind", with("Dimension", [](PmiSpec& s) { s.mainText = {"7"}; }),
                     changed(kindOnly("未知尺寸类型 ", "未知尺寸类型 ", "questionmark"), [](Expected& e) {
                         e.detail = "无公差";
                         e.content = "7";
                     })});
    return cases;
}

// Deviations print with six decimals, so 0.1 shows as "0.100000". Type 3 mirrors the upper value
// into the lower (-0.100000, not -0.05). Types 5 and 6 show 0.000000 on the side they drop. Types
// 0, 7 and 8 show neither cell.
std::vector<Case> toleranceCases() {
    struct Row {
        int type;
        const char* detail;
        const char* upper;
        const char* lower;
    };
    // Upper deviation 0.1, lower -0.05: each type shows its own cells.
    const Row rows[] = {
        {0, "无公差", "", ""},
        {1, "极限值-一行-小值在前", "0.100000", "-0.050000"},
        {2, "极限值-两行-大值在上", "0.100000", "-0.050000"},
        {3, "等双向公差", "0.100000", "-0.100000"},
        {4, "双向公差", "0.100000", "-0.050000"},
        {5, "单向正公差", "0.100000", "0.000000"},
        {6, "单向负公差", "0.000000", "-0.050000"},
        {7, "基本尺寸", "", ""},
        {8, "参考尺寸", "", ""},
        {9, "极限值-一行-大值在前", "0.100000", "-0.050000"},
        {10, "极限值-两行-小值在上", "0.100000", "-0.050000"},
    };
    std::vector<Case> cases;
    for (const Row& row : rows)
        cases.push_back({"tolerance type " + std::to_string(row.type), with("PmiDiameterDimension", [&row](PmiSpec& s) {
                             s.mainText = {"<O>30"};
                             s.toleranceType = row.type;
                             s.upperTolerance = 0.1;
                             s.lowerTolerance = -0.05;
                         }),
                         changed(kindOnly(kDimensions, "直径尺寸", "diameter_dim"), [&row](Expected& e) {
                             e.detail = row.detail;
                             e.content = "<O>30";
                             e.upper = row.upper;
                             e.lower = row.lower;
                         })});
    // Type 11 puts the fit deviation and grade together in the other column: "h" and 6 give "h6".
    cases.push_back({"limits and fits", with("PmiCylindricalDimension", [](PmiSpec& s) {
                         s.mainText = {"30"};
                         s.toleranceType = 11;
                         s.upperTolerance = 0.0;
                         s.lowerTolerance = -0.013;
                         s.fitDeviation = "h";
                         s.fitGrade = 6;
                     }),
                     changed(kindOnly(kDimensions, "圆柱尺寸", "cylindrical_dim"), [](Expected& e) {
                         e.detail = "限制和拟合";
                         e.content = "30";
                         e.upper = "0.000000";
                         e.lower = "-0.013000";
                         e.other = "h6";
                     })});
    // The marker "<$s>" in the main text becomes "°". The dual text keeps its marker untouched.
    cases.push_back({"angle with its degree sign", with("PmiAngularDimension", [](PmiSpec& s) {
                         s.mainText = {"30<$s>"};
                         s.dualText = {"0.52<$s>"};
                     }),
                     changed(kindOnly(kDimensions, "角度尺寸", "angular_dim"), [](Expected& e) {
                         e.detail = "无公差";
                         e.content = "30°";
                         e.dual = "0.52<$s>";
                     })});
    cases.push_back({"only the first degree sign is replaced", with("PmiMajorAngularDimension", [](PmiSpec& s) {
                         // Joined first as "|1<$s>|2<$s>". The first marker is then dropped and
                         // "°" is added at the end, giving "|1|2<$s>°". For "30<$s>" the same
                         // steps give "30°".
                         s.mainText = {"1<$s>", "2<$s>"};
                     }),
                     changed(kindOnly(kDimensions, "角度尺寸（主）", "angular_dim"), [](Expected& e) {
                         e.detail = "无公差";
                         e.content = "|1|2<$s>°";
                     })});
    cases.push_back({"dimension with appended text", with("PmiHoleDimension", [](PmiSpec& s) {
                         s.mainText = {"<O>8"};
                         s.before = {"4X"};
                         s.after = {"THRU"};
                         s.above = {"上1", "上2"};
                         s.below = {"下"};
                         // Type 7 fills the detail but leaves the upper and lower cells empty. The
                         // single-line before, after and below texts show as typed, and the two
                         // above lines join.
                         s.toleranceType = 7;
                     }),
                     changed(kindOnly(kDimensions, "孔标注", "hole_dim"), [](Expected& e) {
                         e.detail = "基本尺寸";
                         e.content = "<O>8";
                         e.before = "4X";
                         e.after = "THRU";
                         e.above = "|上1|上2";
                         e.below = "下";
                     })});
    return cases;
}

std::vector<Case> allCases() {
    std::vector<Case> all;
    // The groups' order fixes the case order, and the test expects the tree's nodes in this same
    // order. Each case is moved out of its group's temporary vector.
    for (auto group : {mainTableCases, attributeCases, frameCases, dimensionKindCases, toleranceCases})
        for (Case& c : group()) all.push_back(std::move(c));
    return all;
}

using PmiClassificationTest = PmiCommandTest;

TEST_F(PmiClassificationTest, EachKindGetsTheCellsAndIconOfItsTableRow) {
    const std::vector<Case> cases = allCases();
    std::vector<PmiSpec> specs;
    for (const Case& c : cases) specs.push_back(c.spec);
    // All cases go into one part, so a single press fills the table once.
    openPartWith(specs);
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->Work();
    // Saving first means IsModified afterwards shows whether the command changed the part.
    part->Save();
    lookAtTheDialog();
    nxhost::user().close();
    press(kButton);
    EXPECT_FALSE(part->IsModified()) << "reading the frames through their builders changes nothing";

    const nxhost::ShownBlock table = lastLookAt(kTree);
    // One node per case, matched by index. Columns 0–2 are not compared, and both the normal and
    // the selected icon must equal the row's icon.
    ASSERT_EQ(table.nodes.size(), cases.size()) << transcript();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const nxhost::ShownTreeNode& node = table.nodes[i];
        const Expected& e = c.expected;
        const Texts wanted = {e.category, e.type, e.detail, e.content, e.dual, e.upper, e.lower,
                              e.other,    e.before, e.after, e.above, e.below};
        EXPECT_EQ(Texts(node.cells.begin() + 3, node.cells.end()), wanted);
        EXPECT_EQ(node.icon, e.icon);
        EXPECT_EQ(node.selectedIcon, e.icon);
    }
    EXPECT_TRUE(boxes().empty()) << transcript();
}

}  // namespace
