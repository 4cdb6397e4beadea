/*
 * Checks the core calls of the procedural interface. UF_initialize and UF_terminate nest as a
 * counter that ufInitializeDepth reads, and a terminate with nothing open is refused with one host
 * error. UF_translate_variable reads the process environment, and an injected error status fails a
 * single call.
 */
#include <cstdlib>

#include "HostTest.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf.h"

namespace {

using nxhost::testing::HostTest;

TEST_F(HostTest, InitializeAndTerminateNestAsACounter) {
    EXPECT_EQ(UF_initialize(), 0);
    EXPECT_EQ(UF_initialize(), 0);
    EXPECT_EQ(nxhost::ufInitializeDepth(), 2);
    EXPECT_EQ(UF_terminate(), 0);
    EXPECT_EQ(UF_terminate(), 0);
    EXPECT_EQ(nxhost::ufInitializeDepth(), 0);
}

TEST_F(HostTest, TerminateWithoutInitializeIsRefusedAndRecorded) {
    allowHostErrors();
    // The depth stays at 0 instead of going below it.
    EXPECT_NE(UF_terminate(), 0);
    EXPECT_EQ(nxhost::ufInitializeDepth(), 0);
    EXPECT_EQ(nxhost::eventsOf(nxhost::EventKind::HostError).size(), 1u);
}

TEST_F(HostTest, TranslateVariableReadsTheProcessEnvironment) {
    ::setenv("NXHOST_TEST_VARIABLE", "some value", 1);
    char* value = nullptr;
    EXPECT_EQ(UF_translate_variable("NXHOST_TEST_VARIABLE", &value), 0);
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value, "some value");

    ::unsetenv("NXHOST_TEST_VARIABLE");
    EXPECT_EQ(UF_translate_variable("NXHOST_TEST_VARIABLE", &value), 0);
    // An unset name still answers 0, but with a null value.
    EXPECT_EQ(value, nullptr);
}

TEST_F(HostTest, InjectedStatusFailsTheNextCallOnly) {
    nxhost::injectFault("UF_translate_variable", nxhost::FaultKind::ErrorStatus, 7);
    char* value = nullptr;
    // The armed code 7 becomes the status and the value stays null. The next call is not affected
    // and finds the value.
    EXPECT_EQ(UF_translate_variable("zentrikToolKits_Dir", &value), 7);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(UF_translate_variable("zentrikToolKits_Dir", &value), 0);
    EXPECT_NE(value, nullptr);
}

}  // namespace
