/*
 * Finds and reads the menu file that lists a plug-in library's buttons: one button per line, a
 * name then a label, with blank lines and lines starting with # skipped. menuPath places NAME.menu
 * beside the library or in the plug-in folder, pluginMenu parses it into buttons, and
 * menuLibraries lists the folder's menu files by bare name.
 */
#include "nxhost/PluginMenus.hxx"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "nxhost/PluginHost.hxx"

namespace nxhost {

namespace {
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The library's bare name: libNAME.so and NAME.so give NAME.
std::string bareName(const std::string& file) {
    // The lib prefix is dropped only after a .so ending was cut and only if something remains, so
    // "lib.so" gives "lib" and "libfoo" stays "libfoo".
    std::string name = file;
    if (endsWith(name, ".so")) {
        name.resize(name.size() - 3);
        if (name.rfind("lib", 0) == 0 && name.size() > 3) name.erase(0, 3);
    }
    return name;
}

constexpr std::uintmax_t kLargestMenuFile = 1 << 20;
}  // namespace

std::string menuPath(const std::string& library) {
    const std::size_t slash = library.rfind('/');
    // For "cam" this gives pluginFolder()/cam.menu; for "/opt/p/libcam.so" it gives
    // "/opt/p/cam.menu".
    if (slash == std::string::npos) return pluginFolder() + "/" + bareName(library) + ".menu";
    return library.substr(0, slash + 1) + bareName(library.substr(slash + 1)) + ".menu";
}

std::optional<std::vector<MenuButton>> pluginMenu(const std::string& library) {
    const std::string path = menuPath(library);
    std::error_code error;
    // A missing menu file is no error: nullopt lets the caller tell it apart from a file listing
    // no buttons.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kLargestMenuFile)
        throw std::runtime_error("the menu file " + path + " is not a menu file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the menu file " + path);
    std::vector<MenuButton> buttons;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // The name runs to the first blank; everything after the blanks that follow it, inner
        // blanks included, is the label.
        const std::size_t nameEnd = line.find_first_of(" \t", start);
        MenuButton button{line.substr(start, nameEnd - start), ""};
        if (nameEnd != std::string::npos) {
            const std::size_t labelStart = line.find_first_not_of(" \t", nameEnd);
            if (labelStart != std::string::npos) button.label = line.substr(labelStart);
        }
        if (button.label.empty())
            throw std::runtime_error(path + " line " + std::to_string(number) + ": the button " + button.name + " has no label");
        // Button names must be unique within one file; the second occurrence is refused with its
        // line number.
        if (std::any_of(buttons.begin(), buttons.end(), [&](const MenuButton& known) { return known.name == button.name; }))
            throw std::runtime_error(path + " line " + std::to_string(number) + ": the button " + button.name + " is listed twice");
        buttons.push_back(std::move(button));
    }
    return buttons;
}

std::vector<std::string> menuLibraries() {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened or read ends the walk with the names found so far, not an
    // exception; sorting makes the order independent of directory order.
    for (std::filesystem::directory_iterator it(pluginFolder(), error), end; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        if (endsWith(file, ".menu")) names.push_back(file.substr(0, file.size() - 5));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace nxhost
