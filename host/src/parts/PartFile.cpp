#include "parts/PartFile.hxx"

#include <climits>
#include <optional>

#include "NXOpen/NXException.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "parts/JsonIntegers.hxx"
#include "parts/NonNumbers.hxx"
#include "parts/PartContents.hxx"
#include "parts/PartFileJson.hxx"
#include "parts/PartFileBytes.hxx"
#include "parts/PartFileLock.hxx"
#include "uf/uf_part.h"

namespace nxhost {

namespace {
constexpr const char* kFormat = "nxhost-part";
constexpr int kPartFileError = UF_PART_err_bad_file;
// A reason quotes what it found in the file; a damaged file must not flood the message with it.
constexpr std::size_t kLongestReason = 300;

const char* unitsName(NXOpen::BasePart::Units units) {
    return units == NXOpen::BasePart::UnitsInches ? "inches" : "millimeters";
}

// The text cut at a whole UTF-8 character near the limit, marked as cut.
std::string shortened(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

[[noreturn]] void refuse(const std::string& path, const std::string& why, int code = kPartFileError) {
    recordEvent({EventKind::FileRefused, path, shortened(why, kLongestReason)});
    throw NXOpen::NXException(code, "Cannot open part " + path + ": " + shortened(why, kLongestReason));
}

// The file a writePartFile call is writing, for sections that store paths relative to it.
std::string& savingPath() {
    static std::string path;
    return path;
}

class SavingPathScope {
public:
    explicit SavingPathScope(const std::string& path) : previous_(savingPath()) { savingPath() = path; }
    ~SavingPathScope() { savingPath() = previous_; }
    SavingPathScope(const SavingPathScope&) = delete;
    SavingPathScope& operator=(const SavingPathScope&) = delete;

private:
    std::string previous_;
};
}  // namespace

const std::string& savingPartFilePath() { return savingPath(); }

std::unique_ptr<NXOpen::Part> readPartFile(const std::string& path) {
    PartFileBytes bytes = readPartFileBytes(path);
    nlohmann::json doc;
    try {
        doc = parsePartFileJson(bytes.text);
    } catch (const std::runtime_error& e) {
        refuse(path, e.what());
    }
    if (!doc.is_object() || !doc.contains("format") || doc["format"] != kFormat) refuse(path, "not a part file");
    const nlohmann::json version = doc.value("version", nlohmann::json());
    const std::optional<long long> known = integerIn(version, 1, kPartFileVersion);
    if (!known) refuse(path, "unsupported part file version " + version.dump());
    const nlohmann::json units = doc.value("units", nlohmann::json());
    if (!units.is_string()) refuse(path, "\"units\" is not a text");
    if (units != "millimeters" && units != "inches") refuse(path, "unknown units " + units.dump());

    auto part = std::make_unique<NXOpen::Part>(
        path, units == "inches" ? NXOpen::BasePart::UnitsInches : NXOpen::BasePart::UnitsMillimeters);
    part->FileLock() = std::move(bytes.lock);
    try {
        if (doc.contains("sections")) part->Contents().load(doc["sections"]);
    } catch (const std::exception& e) {
        refuse(path, e.what());
    }
    return part;
}

PartFileLock writePartFile(NXOpen::BasePart& part, const std::string& path) {
    faultPoint("writePartFile");
    nlohmann::json doc;
    doc["format"] = kFormat;
    doc["version"] = kPartFileVersion;
    doc["units"] = unitsName(part.PartUnits());
    std::string text;
    {
        SavingPathScope saving(path);
        doc["sections"] = part.Contents().save();
    }
    // A non-number would be written as null and the part would no longer open: nothing is written.
    if (const std::optional<std::string> where = firstNonNumber(doc))
        throw NXOpen::NXException(kPartFileError, "Cannot save part " + path + ": the value at " + *where + " is not a finite number");
    try {
        text = doc.dump(2) + '\n';
    } catch (const nlohmann::json::exception& e) {
        // A text that is not UTF-8 cannot be written as JSON; the file stays as it was.
        throw NXOpen::NXException(kPartFileError, "Cannot save part " + path + ": " + e.what());
    }
    PartFileLock written = replacePartFileBytes(path, text, part.FileLock());
    // A user may need to keep work whose geometry is broken: the save goes ahead and says so.
    for (const std::string& finding : part.Contents().check())
        recordEvent({EventKind::SaveWarning, path, finding, 0});
    return written;
}

}  // namespace nxhost
