// XML helpers of the package reader and writer: parsing a part with TinyXML, writing an element tree
// back, and finding elements by their local name (a producer may put the main namespace on a prefix).
#pragma once

#include <tinyxml.h>

#include <functional>
#include <string>
#include <vector>

namespace xlsx::xml {

// Parses a part. Text is kept as written (no white-space condensing). Throws xlsx::Error naming the
// part when it is not well-formed.
TiXmlDocument parse(const std::string& bytes, const std::string& partName);

// The XML declaration and the element tree, with every text and attribute escaped.
std::string write(const TiXmlElement& root);
// The same, with the content of one element of the tree (which has no children in the tree) written
// by `content` straight into the text: a part with many thousand elements is never held as a tree.
std::string write(const TiXmlElement& root, const TiXmlElement& filled, const std::function<void(std::string&)>& content);
// Appends the value escaped as the text of an element or the value of an attribute; a character XML
// does not allow is left out.
void appendEscaped(std::string& out, const std::string& value, bool inAttribute);
// Appends ` name="value"`, the value escaped.
void appendAttribute(std::string& out, const std::string& name, const std::string& value);
// The element tree alone, for an element carried inside another part.
std::string writeElement(const TiXmlElement& element);

// "sheetData" for "x:sheetData".
std::string localName(const std::string& name);
// "x:" for "x:worksheet", empty for "worksheet".
std::string prefixOf(const std::string& name);

TiXmlElement* child(TiXmlNode& parent, const std::string& local);
const TiXmlElement* child(const TiXmlNode& parent, const std::string& local);
std::vector<TiXmlElement*> children(TiXmlNode& parent, const std::string& local);
std::vector<const TiXmlElement*> children(const TiXmlNode& parent, const std::string& local);
// Removes every child element of that local name.
void removeChildren(TiXmlNode& parent, const std::string& local);

// The attribute's value, or the fallback when it is missing.
std::string attribute(const TiXmlElement& element, const char* name, const std::string& fallback = "");
int intAttribute(const TiXmlElement& element, const char* name, int fallback);

// The text directly inside the element (its text children joined).
std::string text(const TiXmlElement& element);

// Inserts the element among the parent's children so that the children stay in the order the schema
// gives (local names listed in order); an element whose name is not listed goes last. Returns the
// inserted copy.
TiXmlElement* insertInOrder(TiXmlElement& parent, const TiXmlElement& element, const std::vector<std::string>& order);

}  // namespace xlsx::xml
