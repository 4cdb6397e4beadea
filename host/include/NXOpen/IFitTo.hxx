// What a view can fit itself to (View::FitToObjects).
#pragma once

namespace NXOpen {

class IFitTo {
public:
    virtual ~IFitTo() = default;

protected:
    IFitTo() = default;
    IFitTo(const IFitTo&) = default;
    IFitTo& operator=(const IFitTo&) = default;
};

}  // namespace NXOpen
