// Reading XML with TinyXML from a buffer of ours, after checking that the text is well-formed UTF-8
// and that no character reference in it names a character XML does not allow.
// Every XML file the host and the plug-ins read goes through here.
#pragma once

#include <tinyxml.h>

#include <string>

namespace xmltext {

// Parses the text into the document. Empty when it parsed; else what is wrong, for a message.
std::string parse(const std::string& text, TiXmlDocument& document, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);

// Reads the file whole and parses it, with its line ends made line feeds as TinyXML's own file
// loading does. Empty when it parsed; else what is wrong, for a message.
std::string load(const std::string& path, TiXmlDocument& document);

}  // namespace xmltext
