#include "NXOpen/Tooling/StockSizeBuilder.hxx"

#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>

#include <cstdio>
#include <stdexcept>

#include "NXOpen/NXException.hxx"
#include "NXOpen/Part.hxx"
#include "attributes/AttributesSection.hxx"
#include "geometry/kernel/ExactBox.hxx"
#include "geometry/kernel/Frames.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/Faults.hxx"
#include "properties/BodyDensities.hxx"
#include "uf/uf.h"

namespace NXOpen {

namespace Tooling {

namespace {
constexpr int kStockSizeError = 1103;

struct StockBox {
    gp_Ax3 frame;
    nxhost::ExactBox box;
};
}  // namespace

StockSizeBuilder* StockSizeCollection::CreateStockSizeBuilder(NXObject* stockSize) {
    nxhost::faultPoint("StockSizeCollection::CreateStockSizeBuilder");
    if (stockSize != nullptr) throw NXException(UF_err_bad_parameter_number_1, "The stand-in makes new stock sizes only");
    return new StockSizeBuilder(part_);
}

void StockSizeBuilder::SetSizePrecision(int precision) {
    if (precision < 0 || precision > kMaxSizePrecision)
        throw NXException(UF_err_bad_parameter_number_1, "A size precision lies from 0 to " + std::to_string(kMaxSizePrecision) +
                                                             ", not " + std::to_string(precision));
    precision_ = precision;
}

void StockSizeBuilder::SetReferenceCsysType(ReferenceCsysTypes type) {
    if (type != ReferenceCsysTypeWcs && type != ReferenceCsysTypeAbsolute)
        throw NXException(UF_err_bad_parameter_number_1, "Reference system " + std::to_string(static_cast<int>(type)) +
                                                             " is not one of this host");
    reference_ = type;
}

void StockSizeBuilder::SetType(Types type) {
    if (type != TypesBlock)
        throw NXException(UF_err_bad_parameter_number_1, "Stock type " + std::to_string(static_cast<int>(type)) + " is not one of this host");
    type_ = type;
}

namespace {
// The box of the bodies along the reference axes; throws NXException when no body is selected.
StockBox boxOf(BasePart& part, const std::vector<Body*>& bodies, StockSizeBuilder::ReferenceCsysTypes reference) {
    if (bodies.empty()) throw NXException(kStockSizeError, "A stock size needs at least one body");
    nxhost::ModelSection& model = nxhost::modelOf(part);
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (Body* body : bodies) {
        const auto* object = dynamic_cast<const nxhost::BodyObject*>(body);
        if (object == nullptr || &object->model() != &model)
            throw NXException(kStockSizeError, "A stock size is made of its own part's bodies only");
        builder.Add(all, object->shape());
    }
    StockBox result;
    if (reference == StockSizeBuilder::ReferenceCsysTypeWcs) result.frame = model.frameOf(model.wcs());
    try {
        result.box = nxhost::exactBoxIn(all, result.frame);
    } catch (const std::exception& error) {
        throw NXException(kStockSizeError, std::string("The box of the bodies cannot be computed: ") + error.what());
    } catch (const Standard_Failure& failure) {
        throw NXException(kStockSizeError, std::string("The box of the bodies cannot be computed: ") + failure.GetMessageString());
    }
    return result;
}

std::string lengthText(double length, int precision) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", precision, length);
    return text;
}
}  // namespace

void StockSizeBuilder::CalculateBoxSize(Point3d* corner, double lengths[3], Matrix3x3* orientation) {
    nxhost::faultPoint("StockSizeBuilder::CalculateBoxSize");
    const std::vector<Body*> bodies = bodies_.GetArray();
    if (bodies.empty()) {
        if (corner) *corner = Point3d();
        if (lengths) lengths[0] = lengths[1] = lengths[2] = 0.0;
        if (orientation) *orientation = Matrix3x3();
        return;
    }
    const StockBox stock = boxOf(part_, bodies, reference_);
    const gp_Pnt min = stock.box.min;
    const gp_Pnt max = stock.box.max;
    if (lengths) {
        lengths[0] = max.X() - min.X();
        lengths[1] = max.Y() - min.Y();
        lengths[2] = max.Z() - min.Z();
    }
    if (corner) *corner = nxhost::toPoint3d(min.Transformed(nxhost::intoFrame(stock.frame).Inverted()));
    if (orientation) *orientation = nxhost::toMatrix(nxhost::rowsOf(stock.frame));
}

void StockSizeBuilder::UpdateStockSizeString() {
    nxhost::faultPoint("StockSizeBuilder::UpdateStockSizeString");
    const StockBox stock = boxOf(part_, bodies_.GetArray(), reference_);
    const double lengths[3] = {stock.box.max.X() - stock.box.min.X(), stock.box.max.Y() - stock.box.min.Y(),
                               stock.box.max.Z() - stock.box.min.Z()};
    const std::string joint = " " + connection_ + " ";
    text_ = lengthText(lengths[0], precision_) + joint + lengthText(lengths[1], precision_) + joint +
            lengthText(lengths[2], precision_);
}

NXObject* StockSizeBuilder::Commit() {
    nxhost::faultPoint("StockSizeBuilder::Commit");
    if (text_.empty()) UpdateStockSizeString();
    nxhost::PartAttribute attribute;
    attribute.title = "MW_STOCK_SIZE";
    attribute.text = text_;
    part_.Contents().section<nxhost::AttributesSection>().set(attribute);
    part_.MarkModified();
    return nullptr;
}

}  // namespace Tooling
}  // namespace NXOpen
