// Reading one line of a part's description: where its fields are, what object it names (its tag,
// else the words that stand for it) and how the change of a line reads.
#pragma once

#include <string>
#include <vector>

namespace nxhost::runner {

// The line's fields: its head (up to the first ": " or " = " outside quotes, brackets and
// parentheses) and then each part of the rest between ", " or "; " at that level, so a box
// "(0, 0, 0) - (8, 4, 2)" stays one field.
std::vector<std::string> fieldsOf(const std::string& line);

// "tag 12" for a line that carries "(tag 12)", else empty.
std::string tagOf(const std::string& line);

// What names the object of a line that carries no tag: its head without quoted names and
// parenthesised remarks, cut after a leading "kind:N" ("body:0") or a leading "words N"
// ("drawing 30", "pmi 4").
std::string identityOf(const std::string& line);

// The line's head as a holder of other lines is shown: without its tag and remarks in
// parentheses ("(open)"), or the colon that ends a line of a list ("program order:").
std::string holderLabelOf(const std::string& line);

// "kind:N" names ("body:0", "curve:3") replaced by "kind:#": they follow an object's place among
// its kind, which other objects' deletion moves.
std::string withoutPlaces(const std::string& text);

// "(OLD → NEW)": the fields of the old line that the new one replaced, and what replaced them; a
// field whose only change is a place is not replaced.
std::string changeOf(const std::string& before, const std::string& after);

}  // namespace nxhost::runner
