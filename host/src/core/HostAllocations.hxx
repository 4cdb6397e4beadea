// Memory the host hands to a caller (the lists and texts of UF calls), counted so a test can see
// that every block goes back through UF_free or UF_free_string_array exactly once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "uf/uf_defs.h"

namespace nxhost {

class HostAllocations {
public:
    HostAllocations() = default;
    HostAllocations(const HostAllocations&) = delete;
    HostAllocations& operator=(const HostAllocations&) = delete;
    // Blocks the caller never gave back are released with the session.
    ~HostAllocations();

    // Null for an empty list: the host hands out no block for nothing.
    tag_t* tagList(const std::vector<tag_t>& tags);
    int* integerList(const std::vector<int>& values);
    char* text(const std::string& value);
    char** textList(const std::vector<std::string>& values);
    // One block for an array of plain records (freed with UF_free); null for an empty array.
    template <typename Record>
    Record* records(const std::vector<Record>& values) {
        static_assert(std::is_trivially_copyable_v<Record>, "a record block is copied byte for byte");
        if (values.empty()) return nullptr;
        auto* list = static_cast<Record*>(allocate(values.size() * sizeof(Record), {}));
        std::copy(values.begin(), values.end(), list);
        return list;
    }

    // A block of raw bytes the caller fills (UF_allocate_memory); at least one byte.
    void* bytes(std::size_t count) { return allocate(count, {}); }

    // Both record a host error, and free nothing more, for a block the host did not hand out or
    // that is already free.
    void free(void* block);
    void freeTextList(int count, char** list);

    std::size_t outstanding() const { return blocks_.size(); }

private:
    struct Block {
        bool textList = false;
        // For a text list: the texts handed out with it; null where a text went back on its own.
        std::vector<char*> texts;
        // For a text of a list: the list, while it is outstanding.
        void* list = nullptr;
    };
    void* allocate(std::size_t bytes, Block block);
    // Forgets the links between a block being freed and its list or texts, so an address the
    // allocator hands out again is never taken for one of them.
    void unlink(void* block, const Block& info);

    std::map<void*, Block> blocks_;
};

}  // namespace nxhost
