#pragma once

#include <vector>

#include "NXOpen/Body.hxx"
#include "NXOpen/TaggedObjectList.hxx"

namespace NXOpen {

class SelectBodyList : public TaggedObjectList {
public:
    void Add(Body* body) { addObject(body); }
    void Add(const std::vector<Body*>& bodies) {
        for (Body* body : bodies) addObject(body);
    }
    void Remove(Body* body) { removeObject(body); }
    std::vector<Body*> GetArray() const {
        std::vector<Body*> bodies;
        for (TaggedObject* object : liveObjects()) bodies.push_back(static_cast<Body*>(object));
        return bodies;
    }
};

}  // namespace NXOpen
