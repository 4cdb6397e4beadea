/*
 * Reads and writes the VARIANTs of one dispatch call. accepts decides at dispatch time whether an
 * argument's type fits its parameter. The typed readers then convert only among the types accepts
 * lets through, and reading an absent argument throws ExcelError. Each return method clears the
 * result before storing into it, and does nothing when the caller passed no result.
 */
#include "Call.hxx"

#include "ExcelError.hxx"
#include "platform/wide_text.h"

namespace nxhost::excel {

// COM marks a skipped optional argument as VT_ERROR with DISP_E_PARAMNOTFOUND, so such an argument
// counts as not given.
bool isOmitted(const VARIANT& value) { return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND; }

bool accepts(ParamType type, const VARIANT& value) {
    const VARTYPE vt = value.vt;
    switch (type) {
        case ParamType::Integer: return vt == VT_I2 || vt == VT_I4;
        case ParamType::Short: return vt == VT_I2;
        case ParamType::Number: return vt == VT_I2 || vt == VT_I4 || vt == VT_R4 || vt == VT_R8;
        case ParamType::Boolean: return vt == VT_BOOL || vt == VT_I2 || vt == VT_I4;
        case ParamType::Text: return vt == VT_BSTR;
        case ParamType::Index: return vt == VT_I2 || vt == VT_I4 || vt == VT_BSTR;
        case ParamType::Object: return vt == VT_DISPATCH && value.pdispVal != nullptr;
        case ParamType::Value:
            return vt == VT_EMPTY || vt == VT_I2 || vt == VT_I4 || vt == VT_R4 || vt == VT_R8 || vt == VT_BOOL || vt == VT_BSTR;
        // Any value is accepted unless it is passed by reference.
        case ParamType::Any: return (vt & VT_BYREF) == 0;
    }
    // This is reached only for a ParamType value outside the listed ones.
    return false;
}

Call::Call(std::vector<const VARIANT*> arguments, VARIANT* result) : arguments_(std::move(arguments)), result_(result) {}

bool Call::given(std::size_t index) const {
    return index < arguments_.size() && arguments_[index] != nullptr && !isOmitted(*arguments_[index]);
}

const VARIANT& Call::at(std::size_t index) const {
    if (!given(index)) throw ExcelError("an argument the member needs is missing");
    return *arguments_[index];
}

int Call::integer(std::size_t index) const {
    const VARIANT& v = at(index);
    if (v.vt == VT_I2) return v.iVal;
    // A VT_BOOL reads as -1 for true and 0 for false, matching VARIANT_TRUE. Any other type is
    // read as a VT_I4.
    if (v.vt == VT_BOOL) return v.boolVal != VARIANT_FALSE ? -1 : 0;
    return v.lVal;
}

double Call::number(std::size_t index) const {
    const VARIANT& v = at(index);
    switch (v.vt) {
        case VT_I2: return v.iVal;
        case VT_I4: return v.lVal;
        case VT_R4: return v.fltVal;
        // Only VT_R8 remains among the numeric types Number accepts.
        default: return v.dblVal;
    }
}

bool Call::boolean(std::size_t index) const {
    const VARIANT& v = at(index);
    if (v.vt == VT_BOOL) return v.boolVal != VARIANT_FALSE;
    if (v.vt == VT_I2) return v.iVal != 0;
    // Only VT_I4 remains among the types Boolean accepts.
    return v.lVal != 0;
}

std::string Call::text(std::size_t index) const { return platform::bstrText(at(index).bstrVal); }

IDispatch* Call::object(std::size_t index) const { return at(index).pdispVal; }

// This lets a member taking an Index tell a name from a position.
bool Call::isText(std::size_t index) const { return given(index) && arguments_[index]->vt == VT_BSTR; }

xlsx::CellValue Call::value(std::size_t index) const {
    // A missing argument reads as an empty cell value rather than throwing.
    if (!given(index)) return {};
    const VARIANT& v = *arguments_[index];
    switch (v.vt) {
        case VT_BSTR: {
            std::string text = platform::bstrText(v.bstrVal);
            // An empty text empties the cell, as typing nothing does.
            return text.empty() ? xlsx::CellValue{} : xlsx::CellValue::ofText(std::move(text));
        }
        case VT_BOOL: return xlsx::CellValue::ofBoolean(v.boolVal != VARIANT_FALSE);
        case VT_I2:
        case VT_I4:
        case VT_R4:
        case VT_R8: return xlsx::CellValue::ofNumber(number(index));
        // VT_EMPTY and any other type give an empty value.
        default: return {};
    }
}

void Call::returnObject(IDispatch* object) {
    if (result_ == nullptr) {
        object->Release();  // the caller does not want it
        return;
    }
    // Clearing frees whatever the result held before it is overwritten.
    VariantClear(result_);
    result_->vt = VT_DISPATCH;
    result_->pdispVal = object;
}

void Call::returnText(const std::string& text) {
    if (result_ == nullptr) return;
    VariantClear(result_);
    // A null from newBstr is taken as out of memory. vt is set only after success, so a failure
    // leaves the result cleared.
    result_->bstrVal = platform::newBstr(text);
    if (result_->bstrVal == nullptr) throw std::bad_alloc();
    result_->vt = VT_BSTR;
}

void Call::returnInteger(int value) {
    if (result_ == nullptr) return;
    VariantClear(result_);
    result_->vt = VT_I4;
    result_->lVal = value;
}

void Call::returnBoolean(bool value) {
    if (result_ == nullptr) return;
    VariantClear(result_);
    result_->vt = VT_BOOL;
    result_->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

void Call::returnValue(const xlsx::CellValue& value) {
    if (result_ == nullptr) return;
    switch (value.kind) {
        // An empty cell leaves the result cleared, as VT_EMPTY.
        case xlsx::CellValue::Kind::Empty: VariantClear(result_); return;
        case xlsx::CellValue::Kind::Text: returnText(value.text); return;
        case xlsx::CellValue::Kind::Number:
            VariantClear(result_);
            result_->vt = VT_R8;
            result_->dblVal = value.number;
            return;
        case xlsx::CellValue::Kind::Boolean: returnBoolean(value.boolean); return;
        case xlsx::CellValue::Kind::Error:
            VariantClear(result_);
            result_->vt = VT_ERROR;
            // An error cell becomes VT_ERROR carrying kExcelFailure.
            result_->scode = kExcelFailure;
            return;
    }
}

}  // namespace nxhost::excel
