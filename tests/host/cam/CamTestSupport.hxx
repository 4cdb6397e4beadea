// A fixture for the CAM part of the host: parts with the sample setup, the manufacturing
// application and objects looked up by name.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "CamSample.hxx"
#include "HostTest.hxx"
#include "NXOpen/CAM/CAMObject.hxx"
#include "NXOpen/CAM/NCGroup.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "cam/CamModel.hxx"
#include "nxhost/CamSession.hxx"
#include "nxhost/CamSetup.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"

namespace camtest {

// The error code of the host exception the call throws, 0 when it throws none.
inline int errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const NXOpen::NXException& e) {
        return e.ErrorCode();
    }
    return 0;
}

class CamTest : public nxhost::testing::HostTest {
protected:
    // A copy of the sample part, opened as work and display part.
    NXOpen::Part& openSamplePart(const std::string& name = "mould.prt") {
        const std::string path = scratch_.file(name);
        nxhost::testing::writeCamSamplePart(path);
        return openAsDisplay(path);
    }

    // A part without a CAM setup, opened as work and display part.
    NXOpen::Part& openPlainPart(const std::string& name = "plain.prt") {
        const std::string path = scratch_.file(name);
        nxhost::createEmptyPartFile(path, 1);
        return openAsDisplay(path);
    }

    NXOpen::Part& openAsDisplay(const std::string& path) {
        NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
        auto* part = dynamic_cast<NXOpen::Part*>(parts->Open(path));
        parts->SetDisplay(part);
        return *part;
    }

    // The user is in the manufacturing application with the CAM session started.
    static void enterManufacturing() {
        nxhost::setApplicationModule(UF_APP_CAM);
        nxhost::setCamSessionStarted(true);
    }

    static NXOpen::CAM::CAMSetup& workSetup() {
        NXOpen::CAM::CAMSetup* setup = nxhost::camSetupOf(*NXOpen::Session::GetSession()->Parts()->Work());
        if (setup == nullptr) throw std::logic_error("the work part has no CAM setup");
        return *setup;
    }

    template <typename T = NXOpen::CAM::CAMObject>
    static T& object(const std::string& name) {
        auto* found = dynamic_cast<T*>(workSetup().Model().find(name));
        if (found == nullptr) throw std::logic_error("the work setup has no such object: " + name);
        return *found;
    }

    static NXOpen::CAM::NCGroup& group(const std::string& name) { return object<NXOpen::CAM::NCGroup>(name); }

    // Member names of a group, in order.
    static std::vector<std::string> memberNames(const NXOpen::CAM::NCGroup& group) {
        std::vector<std::string> names;
        for (NXOpen::CAM::CAMObject* member : group.GetMembers()) names.push_back(member->Name().str());
        return names;
    }

    nxhost::testing::ScratchDir& scratch() { return scratch_; }

private:
    nxhost::testing::ScratchDir scratch_;
};

}  // namespace camtest
