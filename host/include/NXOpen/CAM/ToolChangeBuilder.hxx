// The tool-change settings of an operation builder: the tool number the machine calls and the
// adjust register holding the tool's length offset.
#pragma once

#include "NXOpen/CAM/InheritableIntBuilder.hxx"

namespace NXOpen {
namespace CAM {

class ToolChangeBuilder {
public:
    InheritableIntBuilder* Number() { return &number_; }
    InheritableIntBuilder* AdjustRegister() { return &adjustRegister_; }

    // Host side: made by the operation builder that owns it, holding the operation's values.
    ToolChangeBuilder(int number, int adjustRegister) : number_(number), adjustRegister_(adjustRegister) {}

private:
    InheritableIntBuilder number_;
    InheritableIntBuilder adjustRegister_;
};

}  // namespace CAM
}  // namespace NXOpen
