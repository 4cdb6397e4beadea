// A fixture for the PMI of the host: a fresh metric part open as work part, and PMI made in it.
#pragma once

#include <string>
#include <vector>

#include "HostTest.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/Pmi.hxx"

namespace pmitest {

class PmiTest : public nxhost::testing::HostTest {
protected:
    NXOpen::Part& openPart(const std::string& name = "pmi.prt") {
        const std::string path = scratch_.file(name);
        nxhost::createEmptyPartFile(path, 1);
        NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
        auto* part = dynamic_cast<NXOpen::Part*>(parts->Open(path));
        parts->SetDisplay(part);
        return *part;
    }

    static nxhost::PmiSpec pmi(const std::string& kind, std::vector<std::string> views = {}) {
        nxhost::PmiSpec spec;
        spec.kind = kind;
        spec.instances = {std::move(views)};
        return spec;
    }

    nxhost::testing::ScratchDir scratch_;
};

}  // namespace pmitest
