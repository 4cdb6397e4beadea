#pragma once

#include <vector>

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/NXString.hxx"

namespace NXOpen {
class TaggedObject;

// The selection manager: prompts the user to select objects. The scripted user answers with
// "select OBJECT..." (an object given by its name counts as selected by name) or "cancel".
class Selection {
public:
    enum Response {
        ResponseBack = 1,
        ResponseCancel = 2,
        ResponseOk = 3,
        ResponseObjectSelectedByName = 4,
        ResponseObjectSelected = 5,
    };
    // Where objects may be selected: 0 the work part (the only scope the stand-in offers).
    enum SelectionScope { SelectionScopeWorkPart = 0 };
    // How a filter's mask triples apply: 0 all objects, 3 only those the masks name.
    enum SelectionAction {
        SelectionActionEnableAll = 0,
        SelectionActionClearAndEnableSpecific = 3,
    };
    // Kinds of objects a multiple selection offers, as the host numbers them.
    enum SelectionType {
        SelectionTypeFeatures = 0,
        SelectionTypeCurves = 1,
        SelectionTypePoints = 2,
        SelectionTypeFaces = 3,
        SelectionTypeEdges = 4,
        SelectionTypeBodies = 5,
    };
    // An object type, subtype and solid-body subtype (uf/uf_object_types.h); -1 as subtype means any.
    struct MaskTriple {
        MaskTriple() = default;
        MaskTriple(int type, int subtype, int solidBodySubtype)
            : Type(type), Subtype(subtype), SolidBodySubtype(solidBodySubtype) {}
        int Type = 0;
        int Subtype = 0;
        int SolidBodySubtype = 0;
    };

    // Several objects of the given kinds. Ok with the objects, or Cancel with none.
    Response SelectTaggedObjects(const NXString& message, const NXString& title, SelectionScope scope,
                                 bool keepHighlighted, const std::vector<SelectionType>& types,
                                 std::vector<TaggedObject*>& objects);
    // Several objects the masks admit (action 3) or any objects (action 0). Ok with the objects
    // (none when the user picked nothing the masks admit), or Cancel with none.
    Response SelectTaggedObjects(const NXString& message, const NXString& title, SelectionScope scope,
                                 SelectionAction action, bool includeFeatures, bool keepHighlighted,
                                 const std::vector<MaskTriple>& masks, std::vector<TaggedObject*>& objects);
    // One object the masks admit (action 3) or any object (action 0). ObjectSelected or
    // ObjectSelectedByName with the object and the point picked, or Cancel with null.
    Response SelectTaggedObject(const NXString& message, const NXString& title, SelectionScope scope,
                                SelectionAction action, bool includeFeatures, bool keepHighlighted,
                                const std::vector<MaskTriple>& masks, TaggedObject** object, Point3d* cursor);
};

}  // namespace NXOpen
