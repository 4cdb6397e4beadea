// The least of the Windows application framework that a plug-in's static application object
// needs: the application base class and an empty message map.
#pragma once

struct AFX_MSGMAP {
    const AFX_MSGMAP* baseMap;
};

class CWinApp {
public:
    // The framework keeps one application object per module; the stand-in counts them.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();
};

#define DECLARE_MESSAGE_MAP()                                  \
protected:                                                     \
    static const AFX_MSGMAP* GetThisMessageMap();              \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
        static const AFX_MSGMAP messageMap = {baseClass::GetThisMessageMap()};

#define END_MESSAGE_MAP() \
        return &messageMap; \
    }
