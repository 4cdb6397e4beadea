#pragma once

#include <vector>

#include "NXOpen/NXObject.hxx"
#include "NXOpen/TaggedObjectList.hxx"

namespace NXOpen {

class SelectNXObjectList : public TaggedObjectList {
public:
    void Add(NXObject* object) { addObject(object); }
    void Add(const std::vector<NXObject*>& objects) {
        for (NXObject* object : objects) addObject(object);
    }
    void Remove(NXObject* object) { removeObject(object); }
    std::vector<NXObject*> GetArray() const {
        std::vector<NXObject*> objects;
        for (TaggedObject* object : liveObjects()) objects.push_back(static_cast<NXObject*>(object));
        return objects;
    }
};

}  // namespace NXOpen
