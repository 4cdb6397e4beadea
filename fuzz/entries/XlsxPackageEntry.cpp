// A workbook read from its file and written again, as the Excel stand-in opens and shows one.
#include "FuzzEntries.hpp"
#include "ScratchInstall.hpp"
#include "xlsx/Error.hxx"
#include "xlsx/Package.hxx"
#include "xlsx/Workbook.hxx"

namespace fuzzing {

Outcome feedXlsxPackage(std::string_view bytes) {
    const std::string path = ScratchInstall::get().write("book.xlsx", bytes);
    Outcome outcome;
    try {
        const xlsx::Workbook workbook = xlsx::Workbook::readFile(path);
        workbook.write();
        outcome.accepted = true;
    } catch (const xlsx::Error& e) {
        outcome.message = e.what();
    }
    return outcome;
}

}  // namespace fuzzing
