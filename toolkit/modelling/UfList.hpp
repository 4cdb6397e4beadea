// A list the host hands out through a procedural call, given back with UF_MODL_delete_list however
// the code that asked for it leaves.
#pragma once

#include <vector>

#include "uf/uf_modl.h"

namespace zentrik {

class UfList {
public:
    UfList() = default;
    ~UfList() {
        if (list_ != nullptr) UF_MODL_delete_list(&list_);
    }
    UfList(const UfList&) = delete;
    UfList& operator=(const UfList&) = delete;

    // Where the call writes the list.
    uf_list_p_t* out() { return &list_; }
    // The items in list order; empty when the host handed out none.
    std::vector<tag_t> items() const {
        std::vector<tag_t> tags;
        int count = 0;
        if (list_ == nullptr || UF_MODL_ask_list_count(list_, &count) != 0) return tags;
        for (int i = 0; i < count; ++i) {
            tag_t item = NULL_TAG;
            if (UF_MODL_ask_list_item(list_, i, &item) == 0) tags.push_back(item);
        }
        return tags;
    }

private:
    uf_list_p_t list_ = nullptr;
};

}  // namespace zentrik
