// What one cell of a tolerance grid layout file does to its button: "NA" hides it, "SYMBOL|flag"
// captions it ("!" marks a preferred symbol, flag 1; "*" a common one, flag 2), anything else
// leaves it as it was.
#pragma once

#include <string>
#include <vector>

namespace zentrik {

// The button grid the layout files describe: rows from 13 and columns from 22 on are ignored.
constexpr int kFitGridRows = 13;
constexpr int kFitGridColumns = 22;

struct GridCell {
    enum class Action { Hide, Caption, Unchanged };
    Action action = Action::Unchanged;
    std::string caption;  // for Caption
};

// The cells of one line: the pieces between commas, empty ones dropped.
std::vector<std::string> gridLineCells(const std::string& line);

GridCell readGridCell(const std::string& cell);

}  // namespace zentrik
