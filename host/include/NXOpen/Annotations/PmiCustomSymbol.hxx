#pragma once

#include "NXOpen/Annotations/Annotation.hxx"

namespace NXOpen {
namespace Annotations {

// A symbol from the user's symbol library.
class PmiCustomSymbol : public Annotation {
public:
    // The library name of the symbol.
    NXString SymbolName() const;

protected:
    using Annotation::Annotation;
};

}  // namespace Annotations
}  // namespace NXOpen
