// Comma lists: texts in which every item is followed by one ",". Text after the last comma is not
// an item; items are taken as they stand, blanks included.
#pragma once

#include <string>

namespace zentrik {

// The number of items, that is of "," characters.
int countCommaItems(const std::string& list);
// item = the item numbered index (from 0); empty when there is no such item.
void getCommaItem(const std::string& list, int index, std::string& item);
// The number of the first item equal to text when ASCII letter case is ignored; -1 when none
// matches or the list is empty.
int findCommaItem(const std::string& list, const std::string& text);
// Rewrites the list with every item trimmed of spaces and tabs, each followed by ","; text after
// the last comma is dropped.
void trimCommaItems(std::string& list);

}  // namespace zentrik
