#include "parts/PartFileJson.hxx"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace nxhost {

namespace {

using Json = nlohmann::json;

// Where a syntax error lies, counted in lines and columns.
std::string syntaxErrorPlace(const std::string& text, std::size_t byte) {
    const std::size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(end), '\n'));
    const std::size_t lineStart = text.rfind('\n', end == 0 ? 0 : end - 1);
    const std::size_t column = lineStart == std::string::npos || end == 0 ? end + 1 : end - lineStart;
    return "JSON syntax error at line " + std::to_string(lines + 1) + ", column " + std::to_string(column);
}

// The place the parser has reached, followed through the events of the parse: for each open object
// the key read last, for each open list the number of values it holds so far.
class ParsePlace {
public:
    bool follow(Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start: open_.push_back({false, "", 0}); break;
            case Json::parse_event_t::array_start: open_.push_back({true, "", 0}); break;
            case Json::parse_event_t::key: open_.back().key = parsed.get<std::string>(); break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                open_.pop_back();
                valueDone();
                break;
            case Json::parse_event_t::value: valueDone(); break;
        }
        return true;
    }

    // The JSON pointer of the value being read.
    std::string pointer() const {
        Json::json_pointer place;
        for (const Container& container : open_) place = container.list ? place / container.values : place / container.key;
        return place.to_string();
    }

private:
    struct Container {
        bool list;
        std::string key;
        std::size_t values;
    };

    void valueDone() {
        if (!open_.empty() && open_.back().list) ++open_.back().values;
    }

    std::vector<Container> open_;
};

}  // namespace

Json parsePartFileJson(const std::string& text) {
    ParsePlace place;
    try {
        return Json::parse(text, [&place](int, Json::parse_event_t event, Json& parsed) { return place.follow(event, parsed); });
    } catch (const Json::parse_error& e) {
        throw std::runtime_error("not a part file (" + syntaxErrorPlace(text, e.byte) + ")");
    } catch (const Json::out_of_range&) {
        // The one range error of reading JSON text: a number beyond a double's range.
        throw std::runtime_error("the number at " + place.pointer() + " is larger than any number the host can hold");
    }
}

}  // namespace nxhost
