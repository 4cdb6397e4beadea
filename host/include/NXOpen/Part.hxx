#pragma once

#include "NXOpen/BasePart.hxx"

namespace NXOpen {

class Part : public BasePart {
public:
    Part(std::string fullPath, Units units) : BasePart(std::move(fullPath), units) {}
};

}  // namespace NXOpen
