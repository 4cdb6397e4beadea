/*
 * Checks that UfSession keeps the host's UF interface open exactly as long as it lives. Each
 * nested session adds one to the host's initialize depth and takes it off on leaving its scope,
 * also when an exception unwinds. A session whose UF_initialize fails reports that status and
 * leaves the depth untouched.
 */
#include "HostTest.hxx"
#include "common/UfSession.hpp"
#include "nxhost/Faults.hxx"

namespace {

class UfSessionTest : public nxhost::testing::HostTest {};

TEST_F(UfSessionTest, OpensTheInterfaceForItsLifetime) {
    {
        zentrik::UfSession outer;
        EXPECT_EQ(outer.status(), 0);
        {
            zentrik::UfSession inner;
            EXPECT_EQ(nxhost::ufInitializeDepth(), 2);
        }
        EXPECT_EQ(nxhost::ufInitializeDepth(), 1);
    }
    EXPECT_EQ(nxhost::ufInitializeDepth(), 0);
}

TEST_F(UfSessionTest, ClosesOnTheWayOutOfAnException) {
    try {
        zentrik::UfSession uf;
        throw std::runtime_error("leaving early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(nxhost::ufInitializeDepth(), 0);
}

TEST_F(UfSessionTest, AFailedInitializeIsNotMatchedByATerminate) {
    // Makes UF_initialize answer with status 9, which status() is expected to pass on.
    nxhost::injectFault("UF_initialize", nxhost::FaultKind::ErrorStatus, 9);
    {
        zentrik::UfSession uf;
        EXPECT_EQ(uf.status(), 9);
        EXPECT_EQ(nxhost::ufInitializeDepth(), 0);
    }
    // The fixture fails the test on the host error an unmatched UF_terminate records.
    EXPECT_TRUE(nxhost::eventsOf(nxhost::EventKind::HostError).empty());
}

}  // namespace
