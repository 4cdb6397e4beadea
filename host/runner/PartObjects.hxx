// The objects of a part as its description lists them, each known by its identity: its tag, else
// its section, the lines that hold it and the words that name it ("drafting preference ...",
// "[category] title"). Two of them, taken before and after a press, tell what was created,
// changed and deleted, in time that grows with the part's size.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace nxhost::runner {

class PartObjects {
public:
    // Each section's name and description (nxhost::describeSections).
    using Sections = std::vector<std::pair<std::string, std::string>>;

    PartObjects() = default;
    explicit PartObjects(const Sections& sections);

    // changesSince between the objects of two descriptions of one part. A section described alike
    // both times holds no change and is left unread, so a press that leaves most of a large part
    // as it was is told quickly.
    static std::vector<std::string> changesBetween(const Sections& before, const Sections& after);

    // "created: LINE", "changed: LINE (OLD → NEW)" and "deleted: LINE", an object once even where
    // the description lists it twice (a sheet's line is a curve of the model too). The faces and
    // edges of a new or deleted body are not told, its own line tells how many it has; those of a
    // body whose line changed (its shape: box, counts, volume and area) are told created and
    // deleted too, as the counts alone cannot say which went and which came.
    std::vector<std::string> changesSince(const PartObjects& before) const;

private:
    struct Entry {
        std::string key;       // the identity
        std::string tag;       // "tag N", or empty
        std::string shown;     // the holders' labels, then the line
        std::string own;       // the line itself
        bool partOfBody;       // a face or an edge
        std::string body;      // a face's or an edge's body: its key
    };
    void read(const std::string& section, const std::string& text);
    // What an edit changes: the line without places and pick points. Worked out only for an object
    // whose line differs, which few lines of a large part do.
    static std::string comparedText(const Entry& entry);
    // Whether the object of entry, known before as was, changed.
    static bool changed(const Entry& was, const Entry& entry);
    // The keys of the bodies described both times whose line changed.
    std::unordered_set<std::string> reshapedBodies(const PartObjects& before) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> byKey_;
    std::unordered_map<std::string, int> timesSeen_;  // how often each identity came, for repeats
    std::vector<std::size_t> bodies_;                 // the entries of bodies
    std::unordered_map<std::string, std::string> bodyByPlace_;  // "SECTION\nbody:N" to the body's key
};

}  // namespace nxhost::runner
