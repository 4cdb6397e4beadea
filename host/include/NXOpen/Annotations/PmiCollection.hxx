#pragma once

#include <cstddef>
#include <iterator>

namespace nxhost {
class PmiSection;
}

namespace NXOpen {
namespace Annotations {
class Pmi;

// The PMI of a part, in the order they were made.
class PmiCollection {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Pmi*;
        using difference_type = std::ptrdiff_t;
        using pointer = Pmi* const*;
        using reference = Pmi*;

        iterator(const PmiCollection* collection, std::size_t index) : collection_(collection), index_(index) {}
        Pmi* operator*() const;
        iterator& operator++() {
            ++index_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) {
            return a.collection_ == b.collection_ && a.index_ == b.index_;
        }
        friend bool operator!=(const iterator& a, const iterator& b) { return !(a == b); }

    private:
        const PmiCollection* collection_;
        std::size_t index_;
    };

    explicit PmiCollection(nxhost::PmiSection& section) : section_(section) {}
    PmiCollection(const PmiCollection&) = delete;
    PmiCollection& operator=(const PmiCollection&) = delete;

    iterator begin() const { return iterator(this, 0); }
    iterator end() const;

private:
    nxhost::PmiSection& section_;
};

}  // namespace Annotations
}  // namespace NXOpen
