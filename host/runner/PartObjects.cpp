#include "PartObjects.hxx"

#include <sstream>
#include <string_view>
#include <unordered_set>

#include "DescribedLine.hxx"

namespace nxhost::runner {

namespace {
bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// A line that only holds others: "attributes:", "program order:", or a count at the head of its
// section ("PMI: 16"). A number held by an object ("reads: 80") is a value of it.
bool onlyHolds(const std::string& line, bool sectionHead) {
    if (!line.empty() && line.back() == ':') return true;
    if (!sectionHead) return false;
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos || colon + 2 == line.size()) return false;
    for (std::size_t i = colon + 2; i < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    return true;
}

// "body:N" of a face's or an edge's line ("face:3 (tag 7): planar face of body:1, ..."), else empty.
// The last " of body:" is the kind's: a name, which could hold the words too, comes before it.
std::string bodyPlaceOf(const std::string& line) {
    const std::size_t of = line.rfind(" of body:");
    if (of == std::string::npos) return {};
    std::size_t end = of + 9;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
    return line.substr(of + 4, end - of - 4);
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
        const bool sectionHead = holders.empty();
        holders.push_back({indent, holderLabelOf(own), identity});
        if (onlyHolds(own, sectionHead)) continue;

        Entry entry;
        entry.tag = tag;
        entry.partOfBody = startsWith(own, "face:") || startsWith(own, "edge:");
        // A tagged object is itself wherever it is listed in its section; a face is listed after
        // every body, under the last one, so its holders would mislead.
        entry.key = section + "\n" + (tag.empty() ? pathKey + identity : tag);
        entry.shown = entry.partOfBody ? own : path + own;
        // A body is named by its place in the lines of its faces and edges, which follow it.
        const bool body = !tag.empty() && startsWith(own, "body:");
        if (entry.partOfBody) {
            const auto owner = bodyByPlace_.find(section + "\n" + bodyPlaceOf(own));
            if (owner != bodyByPlace_.end()) entry.body = owner->second;
        }
        entry.own = std::move(own);
        // The same words twice in one place (two equal attribute titles) are told apart by order.
        const int seen = ++timesSeen_[entry.key];
        if (seen > 1) entry.key += "\n#" + std::to_string(seen);
        if (body) {
            bodyByPlace_.emplace(section + "\n" + entry.own.substr(0, entry.own.find(' ')), entry.key);
            bodies_.push_back(entries_.size());
        }
        byKey_.emplace(entry.key, entries_.size());
        entries_.push_back(std::move(entry));
    }
}

bool PartObjects::changed(const Entry& was, const Entry& entry) {
    return was.own != entry.own && comparedText(was) != comparedText(entry);
}

std::unordered_set<std::string> PartObjects::reshapedBodies(const PartObjects& before) const {
    std::unordered_set<std::string> reshaped;
    for (const std::size_t index : bodies_) {
        const Entry& body = entries_[index];
        const auto old = before.byKey_.find(body.key);
        if (old != before.byKey_.end() && changed(before.entries_[old->second], body)) reshaped.insert(body.key);
    }
    return reshaped;
}

std::vector<std::string> PartObjects::changesSince(const PartObjects& before) const {
    std::vector<std::string> changes;
    std::unordered_set<std::string> told;  // tags of objects told already
    auto firstTime = [&](const Entry& entry) { return entry.tag.empty() || told.insert(entry.tag).second; };
    const std::unordered_set<std::string> reshaped = reshapedBodies(before);
    auto toldAlone = [&](const Entry& entry) { return !entry.partOfBody || reshaped.count(entry.body) != 0; };
    for (const Entry& entry : entries_) {
        const auto old = before.byKey_.find(entry.key);
        if (old == before.byKey_.end()) {
            if (toldAlone(entry) && firstTime(entry)) changes.push_back("created: " + entry.shown);
            continue;
        }
        const Entry& was = before.entries_[old->second];
        if (changed(was, entry) && firstTime(entry)) changes.push_back("changed: " + entry.shown + " " + changeOf(was.own, entry.own));
    }
    for (const Entry& entry : before.entries_)
        if (byKey_.count(entry.key) == 0 && toldAlone(entry) && firstTime(entry)) changes.push_back("deleted: " + entry.shown);
    return changes;
}

}  // namespace nxhost::runner
