/*
 * Parses a comma list into a vector of each comma-terminated item, which lookup, search and
 * trimming then walk; counting only counts commas, so it agrees with that vector's size.
 */
#include "common/CommaLists.hpp"

#include <algorithm>
#include <vector>

#include "common/AsciiCase.hpp"
#include "common/BlankTrimming.hpp"

namespace zentrik {

namespace {
// The items of the list; the text after the last comma is left out.
std::vector<std::string> commaItems(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // Each pass takes the text from start up to the next comma; text after the last comma is never
    // pushed, so "a,b,c" gives a and b.
    for (std::size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', start)) {
        items.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}
}  // namespace

int countCommaItems(const std::string& list) { return static_cast<int>(std::count(list.begin(), list.end(), ',')); }

void getCommaItem(const std::string& list, int index, std::string& item) {
    item.clear();
    // A negative index names no item, so the item stays cleared.
    if (index < 0) return;
    std::vector<std::string> items = commaItems(list);
    if (static_cast<std::size_t>(index) < items.size()) item = std::move(items[static_cast<std::size_t>(index)]);
}

int findCommaItem(const std::string& list, const std::string& text) {
    const std::vector<std::string> items = commaItems(list);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (equalsIgnoringAsciiCase(items[i], text)) return static_cast<int>(i);
    return -1;
}

void trimCommaItems(std::string& list) {
    std::string trimmed;
    // trimBlanks edits the loop's copy in place and returns it, so each item is trimmed before its
    // comma is appended.
    for (std::string& item : commaItems(list)) trimmed += trimBlanks(item) + ",";
    list = std::move(trimmed);
}

}  // namespace zentrik
