// A body's BREP text read into a shape and written again, as loading and saving a part does.
#include <stdexcept>

#include "FuzzEntries.hpp"
#include "geometry/kernel/BrepText.hxx"

namespace fuzzing {

Outcome feedBodyText(std::string_view bytes) {
    Outcome outcome;
    try {
        outcome.message = nxhost::shapeToText(nxhost::shapeFromText(std::string(bytes)));
        outcome.accepted = true;
    } catch (const std::runtime_error& e) {
        outcome.message = e.what();
    }
    return outcome;
}

}  // namespace fuzzing
