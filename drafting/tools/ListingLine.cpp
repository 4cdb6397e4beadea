#include "drafting/tools/ListingLine.hpp"

#include "NXOpen/ListingWindow.hxx"
#include "NXOpen/Session.hxx"

namespace zentrik {

void writeListingLine(const NXOpen::NXString& line) {
    NXOpen::ListingWindow* listing = NXOpen::Session::GetSession()->ListingWindow();
    listing->Open();
    listing->WriteLine(line);
}

}  // namespace zentrik
