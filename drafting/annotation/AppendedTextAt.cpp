#include "drafting/annotation/AppendedTextAt.hpp"

#include <vector>

#include "uf/uf.h"
#include "uf/uf_drf.h"

namespace zentrik {

namespace {
// The appended-text entries the host hands out, given back on every path.
class AppendedTextEntries {
public:
    AppendedTextEntries() = default;
    ~AppendedTextEntries() {
        for (int i = 0; entries_ != nullptr && i < count_; ++i) UF_free_string_array(entries_[i].num_lines, entries_[i].text);
        if (entries_ != nullptr) UF_free(entries_);
    }
    AppendedTextEntries(const AppendedTextEntries&) = delete;
    AppendedTextEntries& operator=(const AppendedTextEntries&) = delete;

    int* countAddress() { return &count_; }
    UF_DRF_appended_text_p_t* entriesAddress() { return &entries_; }
    int size() const { return entries_ == nullptr ? 0 : count_; }
    const UF_DRF_appended_text_t& operator[](int index) const { return entries_[index]; }

private:
    int count_ = 0;
    UF_DRF_appended_text_p_t entries_ = nullptr;
};
}  // namespace

int setAppendedTextAt(tag_t dimension, const std::string& text, int location) {
    if (dimension == NULL_TAG || text.empty()) return 0;
    AppendedTextEntries entries;
    if (int status = UF_DRF_ask_appended_text(dimension, entries.countAddress(), entries.entriesAddress())) return status;

    // The entries written back: those read, with that place's lines replaced by the one text.
    std::string line = text;
    char* lines[] = {line.data()};
    std::vector<UF_DRF_appended_text_t> written;
    bool replaced = false;
    for (int i = 0; i < entries.size(); ++i) {
        UF_DRF_appended_text_t entry = entries[i];
        if (entry.location == location) {
            entry.num_lines = 1;
            entry.text = lines;
            replaced = true;
        }
        written.push_back(entry);
    }
    if (!replaced) written.push_back({location, 1, lines});
    return UF_DRF_set_appended_text(dimension, static_cast<int>(written.size()), written.data());
}

}  // namespace zentrik
