#pragma once

namespace NXOpen {

// A clean-up of the session's parts, made by Session::NewPartCleanup; the caller deletes it.
class PartCleanup {
public:
    // Which parts DoCleanup works on, as the host numbers them.
    enum PartsToCleanupOption {
        PartsToCleanupOptionWorkPart = 0,
        PartsToCleanupOptionDisplayPart = 1,
        PartsToCleanupOptionAll = 2,
    };

    void SetPartsToCleanup(PartsToCleanupOption parts) { parts_ = parts; }
    void SetTurnOffHighlighting(bool turnOff) { turnOffHighlighting_ = turnOff; }
    // Throws NXException for an option outside the table.
    void DoCleanup();

private:
    PartsToCleanupOption parts_ = PartsToCleanupOptionWorkPart;
    bool turnOffHighlighting_ = false;
};

}  // namespace NXOpen
