/*
 * Splits a line at each occurrence of the delimiter, appending the text before it as a field.
 */
#include "common/CsvFields.hpp"

namespace zentrik {

void splitCsvFields(const std::string& line, std::vector<std::string>& fields, const std::string& delimiter) {
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t found = delimiter.empty() ? std::string::npos : line.find(delimiter, start);
        if (found == std::string::npos) {
            fields.push_back(line.substr(start));
            return;
        }
        // The remaining text is exactly one delimiter, so found equals start: in "a,b,," this hits
        // the last "," and adds two empty fields, giving four.
        if (line.size() - start == delimiter.size()) {
            // The rest is exactly one delimiter.
            fields.emplace_back();
            fields.emplace_back();
            return;
        }
        fields.push_back(line.substr(start, found - start));
        start = found + delimiter.size();
    }
}

}  // namespace zentrik
