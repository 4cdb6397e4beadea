// One call of a member of the Excel stand-in: its arguments, already checked against the member's
// parameters, and its result.
#pragma once

#include <string>
#include <vector>

#include "platform/ole_interfaces.h"
#include "xlsx/Cell.hxx"

namespace nxhost::excel {

// What a parameter accepts.
enum class ParamType {
    Integer,  // VT_I2, VT_I4
    Short,    // VT_I2 only: a 16-bit code the automation interface types as such (a shift direction)
    Number,   // VT_I2, VT_I4, VT_R4, VT_R8
    Boolean,  // VT_BOOL, VT_I2, VT_I4
    Text,     // VT_BSTR
    Index,    // VT_I2, VT_I4, VT_BSTR: a position or a name
    Object,   // VT_DISPATCH, not null
    Value,    // a cell value: VT_EMPTY, VT_I2, VT_I4, VT_R4, VT_R8, VT_BOOL, VT_BSTR
    Any,      // anything passed by value
};

struct Param {
    const char* name;
    ParamType type;
    bool optional;
};

bool accepts(ParamType type, const VARIANT& value);
// The COM form of an omitted argument.
bool isOmitted(const VARIANT& value);

class Call {
public:
    // arguments in the member's order, null where the caller passed fewer.
    Call(std::vector<const VARIANT*> arguments, VARIANT* result);

    bool given(std::size_t index) const;
    int integer(std::size_t index) const;
    double number(std::size_t index) const;
    bool boolean(std::size_t index) const;
    std::string text(std::size_t index) const;
    IDispatch* object(std::size_t index) const;
    xlsx::CellValue value(std::size_t index) const;
    bool isText(std::size_t index) const;

    // Results. returnObject takes over the reference the new object was made with.
    void returnObject(IDispatch* object);
    void returnText(const std::string& text);
    void returnInteger(int value);
    void returnBoolean(bool value);
    void returnValue(const xlsx::CellValue& value);

private:
    const VARIANT& at(std::size_t index) const;

    std::vector<const VARIANT*> arguments_;
    VARIANT* result_;
};

}  // namespace nxhost::excel
