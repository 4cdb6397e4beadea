#pragma once

#include <vector>

#include "NXOpen/Expression.hxx"
#include "NXOpen/ObjectIterator.hxx"

namespace nxhost {
class ModelSection;
}

namespace NXOpen {

// The expressions of a part, in the order they were made.
class ExpressionCollection {
public:
    typedef ObjectIterator<Expression> iterator;

    iterator begin() const { return iterator(ToArray()); }
    iterator end() const { return iterator(); }
    std::vector<Expression*> ToArray() const;

    // Throws NXException when the part has no expression of that name.
    Expression* FindObject(const NXString& name) const;

    // Host side: each part has one.
    explicit ExpressionCollection(nxhost::ModelSection& model) : model_(model) {}
    ExpressionCollection(const ExpressionCollection&) = delete;
    ExpressionCollection& operator=(const ExpressionCollection&) = delete;

private:
    nxhost::ModelSection& model_;
};

}  // namespace NXOpen
