// The class library's IDispatch driver: one object reference with an auto-release flag, and a typed
// way to call the object's members by number. A failed call throws COleDispatchException, which is
// deliberately not a std::exception: handlers for standard exceptions do not see it.
#pragma once

#include <string>
#include <vector>

#include "platform/ole_interfaces.h"

class COleDispatchException {
public:
    COleDispatchException(SCODE status, std::string description, std::string source = {});
    virtual ~COleDispatchException();

    // A text for the user: the description, or the status code when the server gave none.
    std::string GetErrorMessage() const;

    SCODE m_scError;              // the server's status (its EXCEPINFO code when it raised one)
    WORD m_wCode;                 // the server's own error number, 0 when it gave none
    std::string m_strDescription; // UTF-8
    std::string m_strSource;      // UTF-8
};

class COleDispatchDriver {
public:
    COleDispatchDriver();
    explicit COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease = TRUE);
    // A copy holds one more reference of its own, released with the copy.
    COleDispatchDriver(const COleDispatchDriver& other);
    COleDispatchDriver& operator=(const COleDispatchDriver& other);
    ~COleDispatchDriver();

    // Creates an object of the class with that program id and holds its IDispatch. FALSE when the
    // class is unknown or the object could not be made.
    BOOL CreateDispatch(const char* programId);
    // Holds the reference, releasing the one held before when auto-release is on.
    void AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease = TRUE);
    // Gives the reference up without releasing it.
    LPDISPATCH DetachDispatch();
    // Releases the reference when auto-release is on, and forgets it.
    void ReleaseDispatch();

    // Calls a member. Arguments are given in the member's order and become variants by their C++
    // type: int VT_I4, short VT_I2, float VT_R4, double VT_R8, bool VT_BOOL, text (const char*,
    // std::string, UTF-8) VT_BSTR, LPDISPATCH VT_DISPATCH, a VARIANT as it is. A property put sends
    // its last argument as the new value. The result is stored by resultType: VT_EMPTY none, VT_I2
    // short, VT_I4 int, VT_R4 float, VT_R8 double, VT_BOOL BOOL, VT_BSTR std::string (UTF-8),
    // VT_DISPATCH LPDISPATCH (a reference the caller owns), VT_VARIANT VARIANT (cleared first; the
    // caller clears it). Throws COleDispatchException when there is no object or the call fails.
    template <typename... Arguments>
    void InvokeHelper(DISPID member, WORD flags, VARTYPE resultType, void* result, const Arguments&... arguments) {
        ArgumentList list;
        (list.add(arguments), ...);
        invoke(member, flags, resultType, result, list);
    }

    LPDISPATCH m_lpDispatch;
    BOOL m_bAutoRelease;

private:
    // Owns the argument variants until the call is over.
    class ArgumentList {
    public:
        ArgumentList() = default;
        ArgumentList(const ArgumentList&) = delete;
        ArgumentList& operator=(const ArgumentList&) = delete;
        ~ArgumentList();

        void add(int value);
        void add(short value);
        void add(float value);
        void add(double value);
        void add(bool value);
        void add(const char* text);
        void add(const std::string& text);
        void add(IDispatch* object);
        void add(const VARIANT& value);

        std::vector<VARIANT>& variants() { return variants_; }

    private:
        std::vector<VARIANT> variants_;
    };

    void invoke(DISPID member, WORD flags, VARTYPE resultType, void* result, ArgumentList& arguments);
};
