// How a part file's sections refer to each other's objects: "KIND:N", the object at place N among
// the objects of its kind as the file lists them ("body:0", "curve:3", "mark:1"). Tags belong to a
// session, so a file never holds them. Built once for a save or a load, so each look-up is direct.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "uf/uf_defs.h"

namespace nxhost {

class ObjectReferences {
public:
    // Adds the objects of one kind, in the order the file lists them.
    template <typename Objects>
    void add(const std::string& kind, const Objects& objects) {
        std::vector<tag_t>& listed = kinds_[kind];
        for (const auto& object : objects) {
            references_.emplace(object->Tag(), kind + ":" + std::to_string(listed.size()));
            listed.push_back(object->Tag());
        }
    }

    // "body:0"; empty for an object of none of the kinds added.
    std::string referenceOf(tag_t object) const;

    enum class Fault { None, NotAReference, NoSuchObject };
    struct Found {
        tag_t object = NULL_TAG;
        Fault fault = Fault::None;
    };
    // The object a reference names, or why there is none: text not of the KIND:N form (N a whole
    // number, nothing after it), or a kind or place the part does not have.
    Found objectAt(const std::string& reference) const;

private:
    std::unordered_map<tag_t, std::string> references_;
    std::map<std::string, std::vector<tag_t>> kinds_;
};

}  // namespace nxhost
