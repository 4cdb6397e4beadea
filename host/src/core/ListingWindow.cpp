#include "NXOpen/ListingWindow.hxx"

#include "core/HostState.hxx"

namespace NXOpen {

void ListingWindow::Open() {
    nxhost::HostState& host = nxhost::state();
    if (host.listingOpen) return;
    host.listingOpen = true;
    nxhost::recordEvent({nxhost::EventKind::ListingOpened, "", "", 0});
}

void ListingWindow::Close() {
    nxhost::HostState& host = nxhost::state();
    if (!host.listingOpen) return;
    host.listingOpen = false;
    nxhost::recordEvent({nxhost::EventKind::ListingClosed, "", "", 0});
}

bool ListingWindow::IsOpen() const { return nxhost::state().listingOpen; }

void ListingWindow::WriteLine(const NXString& line) {
    // code 1 marks a line written while the window was closed: the user does not see it until the
    // window is opened again.
    nxhost::recordEvent({nxhost::EventKind::ListingLine, "", line.str(), nxhost::state().listingOpen ? 0 : 1});
}

}  // namespace NXOpen
