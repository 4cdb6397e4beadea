// Writes one attribute (category, title, data type, value) on every object of its list when
// committed. The stand-in keeps attributes on parts.
#pragma once

#include <vector>

#include "NXOpen/Builder.hxx"

namespace NXOpen {

class BasePart;

class AttributePropertiesBuilder : public Builder {
public:
    // Data type codes as the host numbers them. The stand-in keeps number and string attributes;
    // a new builder writes a string.
    enum DataTypeOptions : int { DataTypeOptionsNumber = 3, DataTypeOptionsString = 4 };
    // Both set the attribute on Commit, replacing one of the same title on the object.
    enum OperationType : int { OperationTypeNone = -1, OperationTypeCreate = 0 };

    void SetCategory(const NXString& category) { category_ = category.str(); }
    void SetTitle(const NXString& title) { title_ = title.str(); }
    // Throws NXException for a code that is not a data type of this host.
    void SetDataType(DataTypeOptions type);
    void SetStringValue(const NXString& value) { stringValue_ = value.str(); }
    void SetNumberValue(double value) { numberValue_ = value; }
    void SetUnits(const NXString& units) { units_ = units.str(); }

    NXString Category() const { return NXString(category_); }
    NXString Title() const { return NXString(title_); }
    DataTypeOptions DataType() const { return type_; }

    // Writes the attribute on every object of the list; returns null. Throws NXException when the
    // title is empty or an object cannot hold attributes; nothing is written then.
    NXObject* Commit() override;

    // Host side: made by AttributeManager.
    explicit AttributePropertiesBuilder(std::vector<NXObject*> objects);

private:
    std::vector<NXObject*> objects_;
    std::string category_;
    std::string title_;
    DataTypeOptions type_ = DataTypeOptionsString;
    std::string stringValue_;
    double numberValue_ = 0.0;
    std::string units_;
};

}  // namespace NXOpen
