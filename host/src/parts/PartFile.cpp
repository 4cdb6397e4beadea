#include "parts/PartFile.hxx"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "NXOpen/NXException.hxx"
#include "parts/PartContents.hxx"

namespace nxhost {

namespace {
constexpr const char* kFormat = "nxhost-part";
constexpr int kPartFileError = 1020;

const char* unitsName(NXOpen::BasePart::Units units) {
    return units == NXOpen::BasePart::UnitsInches ? "inches" : "millimeters";
}

[[noreturn]] void refuse(const std::string& path, const std::string& why) {
    throw NXOpen::NXException(kPartFileError, "Cannot open part " + path + ": " + why);
}
}  // namespace

std::unique_ptr<NXOpen::Part> readPartFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) refuse(path, "file not found or not readable");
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
    doc["sections"] = part.Contents().save();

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
