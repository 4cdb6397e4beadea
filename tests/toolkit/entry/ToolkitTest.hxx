// Presses the general toolkit's buttons with a metric work part open.
#pragma once

#include "HostTest.hxx"

namespace zentrik::testing {

class ToolkitTest : public nxhost::testing::PluginTest {
protected:
    ToolkitTest() : PluginTest("zentrikToolKits") {}
};

}  // namespace zentrik::testing
