// Iteration over a collection of a part: the objects as they were when the iteration began, in the
// collection's order.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace NXOpen {

template <typename T>
class ObjectIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T* const&;

    // The end of every iteration.
    ObjectIterator() = default;
    explicit ObjectIterator(std::vector<T*> objects)
        : objects_(std::make_shared<const std::vector<T*>>(std::move(objects))) {}

    reference operator*() const { return (*objects_)[index_]; }
    ObjectIterator& operator++() {
        ++index_;
        return *this;
    }
    ObjectIterator operator++(int) {
        ObjectIterator before = *this;
        ++index_;
        return before;
    }
    friend bool operator==(const ObjectIterator& a, const ObjectIterator& b) {
        if (a.atEnd() || b.atEnd()) return a.atEnd() == b.atEnd();
        return a.objects_ == b.objects_ && a.index_ == b.index_;
    }
    friend bool operator!=(const ObjectIterator& a, const ObjectIterator& b) { return !(a == b); }

private:
    bool atEnd() const { return !objects_ || index_ >= objects_->size(); }

    std::shared_ptr<const std::vector<T*>> objects_;
    std::size_t index_ = 0;
};

}  // namespace NXOpen
