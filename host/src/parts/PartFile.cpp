#include "parts/PartFile.hxx"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "NXOpen/NXException.hxx"
#include "parts/PartContents.hxx"
#include "uf/uf_part.h"

namespace nxhost {

namespace {
constexpr const char* kFormat = "nxhost-part";
constexpr int kPartFileError = UF_PART_err_bad_file;

const char* unitsName(NXOpen::BasePart::Units units) {
    return units == NXOpen::BasePart::UnitsInches ? "inches" : "millimeters";
}

[[noreturn]] void refuse(const std::string& path, const std::string& why, int code = kPartFileError) {
    throw NXOpen::NXException(code, "Cannot open part " + path + ": " + why);
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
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
    std::ifstream in(path, std::ios::binary);
    if (!exists(path)) refuse(path, "file not found", UF_PART_err_file_not_found);
    if (!in) refuse(path, "the file is not readable");
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        refuse(path, std::string("not a part file (") + e.what() + ")");
    }
    if (!doc.is_object() || doc.value("format", "") != kFormat) refuse(path, "not a part file");
    if (!doc.contains("version") || !doc["version"].is_number_integer() || doc["version"].get<int>() > kPartFileVersion)
        refuse(path, "unsupported part file version");
    const std::string units = doc.value("units", "");
    if (units != "millimeters" && units != "inches") refuse(path, "unknown units \"" + units + "\"");

    auto part = std::make_unique<NXOpen::Part>(
        path, units == "inches" ? NXOpen::BasePart::UnitsInches : NXOpen::BasePart::UnitsMillimeters);
    try {
        if (doc.contains("sections")) part->Contents().load(doc["sections"]);
    } catch (const std::exception& e) {
        refuse(path, e.what());
    }
    return part;
}

void writePartFile(NXOpen::BasePart& part, const std::string& path) {
    nlohmann::json doc;
    doc["format"] = kFormat;
    doc["version"] = kPartFileVersion;
    doc["units"] = unitsName(part.PartUnits());
    {
        SavingPathScope saving(path);
        doc["sections"] = part.Contents().save();
    }

    const std::string temporary = path + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << doc.dump(2) << '\n';
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            throw NXOpen::NXException(kPartFileError, "Cannot save part " + path + ": the file cannot be written");
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw NXOpen::NXException(kPartFileError, "Cannot save part " + path + ": the file cannot be replaced");
    }
}

}  // namespace nxhost
