#include "core/HostAllocations.hxx"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/HostState.hxx"
#include "core/UfCall.hxx"
#include "uf/uf.h"

namespace nxhost {

namespace {
void hostError(const std::string& text) { recordEvent({EventKind::HostError, "", text, 0}); }
}  // namespace

HostAllocations::~HostAllocations() {
    for (auto& [block, info] : blocks_) std::free(block);
}

void* HostAllocations::allocate(std::size_t bytes, Block block) {
    void* memory = std::malloc(bytes == 0 ? 1 : bytes);
    if (memory == nullptr) throw std::bad_alloc();
    blocks_.emplace(memory, std::move(block));
    return memory;
}

tag_t* HostAllocations::tagList(const std::vector<tag_t>& tags) {
    if (tags.empty()) return nullptr;
    auto* list = static_cast<tag_t*>(allocate(tags.size() * sizeof(tag_t), {}));
    std::memcpy(list, tags.data(), tags.size() * sizeof(tag_t));
    return list;
}

int* HostAllocations::integerList(const std::vector<int>& values) {
    if (values.empty()) return nullptr;
    auto* list = static_cast<int*>(allocate(values.size() * sizeof(int), {}));
    std::memcpy(list, values.data(), values.size() * sizeof(int));
    return list;
}

char* HostAllocations::text(const std::string& value) {
    auto* copy = static_cast<char*>(allocate(value.size() + 1, {}));
    std::memcpy(copy, value.c_str(), value.size() + 1);
    return copy;
}

char** HostAllocations::textList(const std::vector<std::string>& values) {
    if (values.empty()) return nullptr;
    Block block;
    block.textList = true;
    for (const std::string& value : values) block.texts.push_back(text(value));
    std::vector<char*> texts = block.texts;
    auto* list = static_cast<char**>(allocate(values.size() * sizeof(char*), std::move(block)));
    std::memcpy(list, texts.data(), texts.size() * sizeof(char*));
    for (char* text : texts) blocks_.at(text).list = list;
    return list;
}

void HostAllocations::unlink(void* block, const Block& info) {
    if (info.list != nullptr) {
        auto list = blocks_.find(info.list);
        if (list != blocks_.end())
            for (char*& text : list->second.texts)
                if (text == block) text = nullptr;
    }
    for (char* text : info.texts) {
        if (text == nullptr) continue;
        auto textBlock = blocks_.find(text);
        if (textBlock != blocks_.end()) textBlock->second.list = nullptr;
    }
}

void HostAllocations::free(void* block) {
    if (block == nullptr) return;
    auto it = blocks_.find(block);
    if (it == blocks_.end()) {
        hostError("UF_free of memory the host did not hand out, or freed already");
        return;
    }
    unlink(it->first, it->second);
    std::free(it->first);
    blocks_.erase(it);
}

void HostAllocations::freeTextList(int count, char** list) {
    if (list == nullptr) {
        if (count != 0) hostError("UF_free_string_array of a null list of " + std::to_string(count) + " texts");
        return;
    }
    auto it = blocks_.find(list);
    if (it == blocks_.end() || !it->second.textList) {
        hostError("UF_free_string_array of memory that is not a text list the host handed out, or freed already");
        return;
    }
    // The texts the host handed out are freed, whatever the caller wrote into the list since.
    const std::vector<char*> texts = it->second.texts;
    if (count != static_cast<int>(texts.size()))
        hostError("UF_free_string_array told " + std::to_string(count) + " texts for a list of " +
                  std::to_string(texts.size()));
    std::free(it->first);
    blocks_.erase(it);
    for (char* text : texts) {
        if (text == nullptr) {
            hostError("UF_free_string_array of a list whose text was freed already");
            continue;
        }
        auto textBlock = blocks_.find(text);
        std::free(textBlock->first);
        blocks_.erase(textBlock);
    }
}

std::size_t outstandingAllocations() { return state().allocations.outstanding(); }

}  // namespace nxhost

extern "C" {

void UF_free(void* data) { nxhost::state().allocations.free(data); }

void* UF_allocate_memory(unsigned int nbytes, int* error_code) {
    if (int status = nxhost::ufEnter("UF_allocate_memory")) {
        if (error_code) *error_code = status;
        return nullptr;
    }
    if (error_code) *error_code = 0;
    return nxhost::state().allocations.bytes(nbytes);
}

void UF_free_string_array(int n_strings, char** string_array) {
    nxhost::state().allocations.freeTextList(n_strings, string_array);
}
}
