#pragma once

#include "NXOpen/NXString.hxx"

namespace NXOpen {

class ListingWindow {
public:
    void Open();
    void Close();
    bool IsOpen() const;
    void WriteLine(const NXString& line);
    void WriteFullline(const NXString& line) { WriteLine(line); }
};

}  // namespace NXOpen
