// Everything a PMI display instance holds besides its tag, views and display: one record for every
// kind, of which each kind reads its own fields. It is also how PMI is made and saved; a dimension
// keeps its values where every dimension does (its dimension record) and here only its kind.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace nxhost {

struct AnnotationRecord {
    std::string kind;  // the class name, "PmiNote" ...
    std::vector<std::string> text;
    std::vector<std::string> before, after, above, below;
    std::string symbolName;
    std::vector<std::string> weldTailText;
    std::string datumLetter;
    int targetNumber = 1;
    int characteristic = 0;
    int frameStyle = 0;
    std::vector<std::string> mainText, dualText;
    int toleranceType = 0;
    double upperTolerance = 0.0;
    double lowerTolerance = 0.0;
    std::string fitDeviation = "H";
    int fitGrade = 7;

    bool hasAppendedText() const { return !before.empty() || !after.empty() || !above.empty() || !below.empty(); }
};

// Throws std::invalid_argument naming the fault when the record is not one the host would hold.
void checkAnnotationRecord(const AnnotationRecord& record);

// The record in the part file: the kind and the fields that differ from a new record's.
nlohmann::json annotationJson(const AnnotationRecord& record);
// Throws std::runtime_error naming the fault.
AnnotationRecord annotationFromJson(const nlohmann::json& data);

}  // namespace nxhost
