// Lists the host hands out through procedural calls go back to it exactly once, on every path:
// a list of values with UF_free, a list of texts with UF_free_string_array.
#pragma once

#include "uf/uf.h"

namespace zentrik {

// Receives a list the host allocates: pass countAddress() and dataAddress() to the call.
template <typename T>
class HostArray {
public:
    HostArray() = default;
    ~HostArray() { reset(); }
    HostArray(const HostArray&) = delete;
    HostArray& operator=(const HostArray&) = delete;

    int* countAddress() { return &count_; }
    // Gives back a list held from an earlier call first.
    T** dataAddress() {
        reset();
        return &data_;
    }

    int size() const { return data_ == nullptr ? 0 : count_; }
    const T& operator[](int index) const { return data_[index]; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ == nullptr ? nullptr : data_ + count_; }

private:
    void reset() {
        if (data_ != nullptr) UF_free(data_);
        data_ = nullptr;
        count_ = 0;
    }

    T* data_ = nullptr;
    int count_ = 0;
};

// The same for a list of texts, which the host frees with every text in it.
class HostStringArray {
public:
    HostStringArray() = default;
    ~HostStringArray() { reset(); }
    HostStringArray(const HostStringArray&) = delete;
    HostStringArray& operator=(const HostStringArray&) = delete;

    int* countAddress() { return &count_; }
    char*** dataAddress() {
        reset();
        return &data_;
    }

    int size() const { return data_ == nullptr ? 0 : count_; }
    const char* operator[](int index) const { return data_[index]; }

private:
    void reset() {
        if (data_ != nullptr) UF_free_string_array(count_, data_);
        data_ = nullptr;
        count_ = 0;
    }

    char** data_ = nullptr;
    int count_ = 0;
};

}  // namespace zentrik
