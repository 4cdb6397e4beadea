// While a clone writes its parts, the components it writes name the cloned files in place of the
// originals. The map lives as long as its scope.
#pragma once

#include <map>
#include <string>

namespace nxhost {

class ComponentFileMapScope {
public:
    explicit ComponentFileMapScope(std::map<std::string, std::string> originalToClone);
    ~ComponentFileMapScope();
    ComponentFileMapScope(const ComponentFileMapScope&) = delete;
    ComponentFileMapScope& operator=(const ComponentFileMapScope&) = delete;

private:
    std::map<std::string, std::string> previous_;
};

// The file a component of that part file is to name in the file being written.
std::string mappedComponentFile(const std::string& path);

}  // namespace nxhost
