#pragma once

#include <vector>

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/TaggedObjectList.hxx"

namespace NXOpen {

class SelectDisplayableObjectList : public TaggedObjectList {
public:
    void Add(DisplayableObject* object) { addObject(object); }
    void Add(const std::vector<DisplayableObject*>& objects) {
        for (DisplayableObject* object : objects) addObject(object);
    }
    std::vector<DisplayableObject*> GetArray() const {
        std::vector<DisplayableObject*> objects;
        for (TaggedObject* object : liveObjects()) objects.push_back(static_cast<DisplayableObject*>(object));
        return objects;
    }
};

}  // namespace NXOpen
