// Reading and editing the CAM toolkit's preferences XML file.
#pragma once

#include <map>
#include <string>

class TiXmlNode;

namespace zentrik {

// Depth-first, pre-order search from start (itself first) for an element of that exact name.
bool findXmlElement(TiXmlNode* start, const std::string& name, TiXmlNode*& found);
// The element's text (its first child's, when that is text; else empty). False when the file does
// not load, has no root element or no element of that name.
bool getXmlElementText(const std::string& path, const std::string& name, std::string& text);
// Adds the element's attributes to the map; a name already there keeps its value.
bool getXmlElementAttributes(const std::string& path, const std::string& name, std::map<std::string, std::string>& attributes);
// Removes the element (the root element included) and saves the file.
bool deleteXmlElement(const std::string& path, const std::string& name);
// The attribute's value; false after a message when the file or the element is not there. A
// missing attribute leaves value as it was and answers true.
bool getPreferenceAttribute(const std::string& path, const std::string& element, const std::string& attribute,
                            std::string& value);

}  // namespace zentrik
