#include "toolkit/pmi/PmiColumnTitles.hpp"

namespace zentrik::pmi {

// Number, tag, view, category, type, detail, content, dual text, three further values and the four
// appended texts.
const std::vector<NXOpen::NXString> kColumnTitles = {
    "序号",     "标识",     "所属视图", "类别",     "类型",     "详细描述", "数据内容", "修正内容",
    "辅助内容1", "辅助内容2", "辅助内容3", "文字前值", "文字后值", "文字上值", "文字下值",
};

}  // namespace zentrik::pmi
