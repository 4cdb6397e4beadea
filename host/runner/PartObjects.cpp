#include "PartObjects.hxx"

#include <sstream>
#include <string_view>
#include <unordered_set>

#include "DescribedLine.hxx"

namespace nxhost::runner {

namespace {
bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// A line that only holds others: "attributes:", "program order:", or a count ("PMI: 16").
bool onlyHolds(const std::string& line) {
    if (!line.empty() && line.back() == ':') return true;
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos || colon + 2 == line.size()) return false;
    for (std::size_t i = colon + 2; i < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    return true;
}

}  // namespace

// An object with a tag is known by it, so the place in its kind (body:1 becoming body:0 when
// body:0 goes) is no change of its own; nor is the pick point of a face or edge, which any change
// of the body's shape may move.
std::string PartObjects::comparedText(const Entry& entry) {
    if (entry.tag.empty()) return entry.own;
    const std::vector<std::string> fields = fieldsOf(entry.own);
    std::string kept = withoutPlaces(fields.front());
    for (std::size_t i = 1; i < fields.size(); ++i)
        if (!(entry.partOfBody && startsWith(fields[i], "at ("))) kept += "\n" + (entry.partOfBody ? withoutPlaces(fields[i]) : fields[i]);
    return kept;
}

PartObjects::PartObjects(const Sections& sections) {
    for (const auto& [name, text] : sections) read(name, text);
}

std::vector<std::string> PartObjects::changesBetween(const Sections& before, const Sections& after) {
    // Keeps the sections of one description that the other lacks or describes otherwise, in order.
    auto differing = [](const Sections& these, const Sections& others) {
        std::unordered_map<std::string_view, std::string_view> otherText;
        for (const auto& [name, text] : others) otherText.emplace(name, text);
        Sections kept;
        for (const auto& section : these) {
            const auto other = otherText.find(section.first);
            if (other == otherText.end() || other->second != section.second) kept.push_back(section);
        }
        return kept;
    };
    return PartObjects(differing(after, before)).changesSince(PartObjects(differing(before, after)));
}

void PartObjects::read(const std::string& section, const std::string& text) {
    struct Holder {
        std::size_t indent;
        std::string label;
        std::string key;
    };
    std::vector<Holder> holders;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        std::string own = line.substr(indent);
        while (!holders.empty() && holders.back().indent >= indent) holders.pop_back();
        std::string path;
        std::string pathKey;
        for (const Holder& holder : holders) {
            path += holder.label + " > ";
            pathKey += holder.key + "\n";
        }
        const std::string tag = tagOf(own);
        const std::string identity = tag.empty() ? identityOf(own) : tag;
        holders.push_back({indent, holderLabelOf(own), identity});
        if (onlyHolds(own)) continue;

        Entry entry;
        entry.tag = tag;
        entry.partOfBody = startsWith(own, "face:") || startsWith(own, "edge:");
        // A tagged object is itself wherever it is listed in its section; a face is listed after
        // every body, under the last one, so its holders would mislead.
        entry.key = section + "\n" + (tag.empty() ? pathKey + identity : tag);
        entry.shown = entry.partOfBody ? own : path + own;
        entry.own = std::move(own);
        // The same words twice in one place (two equal attribute titles) are told apart by order.
        const int seen = ++timesSeen_[entry.key];
        if (seen > 1) entry.key += "\n#" + std::to_string(seen);
        byKey_.emplace(entry.key, entries_.size());
        entries_.push_back(std::move(entry));
    }
}

std::vector<std::string> PartObjects::changesSince(const PartObjects& before) const {
    std::vector<std::string> changes;
    std::unordered_set<std::string> told;  // tags of objects told already
    auto firstTime = [&](const Entry& entry) { return entry.tag.empty() || told.insert(entry.tag).second; };
    for (const Entry& entry : entries_) {
        const auto old = before.byKey_.find(entry.key);
        if (old == before.byKey_.end()) {
            if (!entry.partOfBody && firstTime(entry)) changes.push_back("created: " + entry.shown);
            continue;
        }
        const Entry& was = before.entries_[old->second];
        if (was.own != entry.own && comparedText(was) != comparedText(entry) && firstTime(entry))
            changes.push_back("changed: " + entry.shown + " " + changeOf(was.own, entry.own));
    }
    for (const Entry& entry : before.entries_)
        if (byKey_.count(entry.key) == 0 && !entry.partOfBody && firstTime(entry)) changes.push_back("deleted: " + entry.shown);
    return changes;
}

}  // namespace nxhost::runner
