// Splitting a row of a text table into its fields.
#pragma once

#include <string>
#include <vector>

namespace zentrik {

// Appends the fields of line split at delimiter (one character; the callers pass ","). Inner
// empty fields are kept and a leading delimiter gives an empty first field; one trailing
// delimiter after a non-empty field adds no field ("a,b," gives two), while each further trailing
// delimiter adds an empty one ("a,b,," gives four); a line of one delimiter gives two empty fields
// and an empty line none. An empty delimiter splits nothing: the line is one field.
void splitCsvFields(const std::string& line, std::vector<std::string>& fields, const std::string& delimiter);

}  // namespace zentrik
