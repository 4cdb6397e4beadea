// The find-and-replace rule of CAM names, shared by the renaming of program groups and of tool
// paths: the find text is looked for in upper case, since the host keeps CAM names so; a pair
// whose replacement would bring the find text back is refused before any name changes; each name
// is replaced until it no longer holds the find text, within the host's name length.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zentrik {

// What the user is told, worded for the kind of object renamed.
struct CamFindReplaceTexts {
    const char* findTextNotInName;
    const char* replacedNameTooLong;
};

class CamFindReplace {
public:
    // find and replacement as the user typed them (neither empty); maxNameLength the longest name
    // the host keeps, in bytes.
    CamFindReplace(const std::string& find, const std::string& replacement, const CamFindReplaceTexts& texts,
                   std::size_t maxNameLength);

    // The refusal of the pair itself (a replacement holding the upper-cased find text), null when
    // names may be replaced.
    const char* pairRefusal() const;
    // The new name of an object called `name`; nullopt with `refusal` set to what the user is told
    // when the name does not hold the find text or cannot be replaced.
    std::optional<std::string> rename(const std::string& name, const char*& refusal) const;

private:
    std::string findText_;
    std::string replacement_;
    CamFindReplaceTexts texts_;
    std::size_t maxNameLength_;
};

}  // namespace zentrik
