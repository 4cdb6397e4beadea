// The tooling stock size: the box around the selected bodies in a reference coordinate system,
// written on commit into the part as the string attribute "MW_STOCK_SIZE", the three edge lengths
// along the system's X, Y and Z axes, each with the size precision's decimals, joined by the
// connection string between blanks ("100 X 50 X 20").
#pragma once

#include <string>

#include "NXOpen/Builder.hxx"
#include "NXOpen/MathTypes.hxx"
#include "NXOpen/SelectBodyList.hxx"

namespace NXOpen {
class BasePart;

namespace Tooling {

class StockSizeBuilder : public Builder {
public:
    // The reference coordinate system of the box, as the host numbers them.
    enum ReferenceCsysTypes : int { ReferenceCsysTypeWcs = 0, ReferenceCsysTypeAbsolute = 1 };
    // The kind of stock, as the host numbers them; the stand-in makes blocks.
    enum Types : int { TypesBlock = 0 };
    // The most decimals the host writes.
    static constexpr int kMaxSizePrecision = 15;

    // Throws NXException for a precision below 0 or above kMaxSizePrecision.
    void SetSizePrecision(int precision);
    void SetConnectionString(const NXString& connection) { connection_ = connection.str(); }
    // Throws NXException for a code that is not a reference system of this host.
    void SetReferenceCsysType(ReferenceCsysTypes type);
    void SetFitFaceStatus(bool fit) { fitFace_ = fit; }
    // Throws NXException for a code that is not a stock type of this host.
    void SetType(Types type);
    SelectBodyList* BodySelection() { return &bodies_; }

    // The box around the bodies selected so far: its corner (absolute), edge lengths along the
    // reference axes, and those axes. All zero while no body is selected.
    void CalculateBoxSize(Point3d* corner, double lengths[3], Matrix3x3* orientation);
    // Makes the stock-size text from the selected bodies. Throws NXException when none is selected.
    void UpdateStockSizeString();
    NXString StockSizeString() const { return NXString(text_); }
    // Writes the text (made now when UpdateStockSizeString was not called) into the part; returns null.
    NXObject* Commit() override;

    // Host side: made by the part's stock-size collection.
    explicit StockSizeBuilder(BasePart& part) : part_(part) {}

private:
    BasePart& part_;
    int precision_ = 0;
    std::string connection_ = "X";
    ReferenceCsysTypes reference_ = ReferenceCsysTypeAbsolute;
    bool fitFace_ = false;
    Types type_ = TypesBlock;
    SelectBodyList bodies_;
    std::string text_;
};

// The stock sizes of a part.
class StockSizeCollection {
public:
    // A new builder; the caller destroys it. The stand-in makes new stock sizes only (no object
    // to edit), so the argument must be null.
    StockSizeBuilder* CreateStockSizeBuilder(NXObject* stockSize);

    explicit StockSizeCollection(BasePart& part) : part_(part) {}
    StockSizeCollection(const StockSizeCollection&) = delete;
    StockSizeCollection& operator=(const StockSizeCollection&) = delete;

private:
    BasePart& part_;
};

// The tooling objects of a part.
class ToolingManager {
public:
    NXOpen::Tooling::StockSizeCollection* StockSizeCollection() { return &stockSizes_; }

    explicit ToolingManager(BasePart& part) : stockSizes_(part) {}

private:
    NXOpen::Tooling::StockSizeCollection stockSizes_;
};

}  // namespace Tooling
}  // namespace NXOpen
