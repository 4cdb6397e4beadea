/*
 * Walks BREP text by the grammar the kernel's reader follows and throws at the first word that
 * breaks it, naming the line, without building a shape. checkBrepText makes a BrepWalk whose
 * single cursor, at_, only moves forward through header, locations, 2D curves, 3D curves, 3D
 * polygons, polygons on triangulations, surfaces, triangulations and shapes. Each table's size is
 * stored in a field as its section is read, so indices met later are checked against entries that
 * exist; the sections must therefore be read in text order. Each curve and surface record is also
 * handed alone to the kernel's own reader to see that it can be made.
 */
#include "geometry/kernel/BrepCheck.hxx"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <sstream>
#include <vector>

#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Standard_Failure.hxx>

namespace nxhost {

namespace {
// Trimmed and offset curves and surfaces hold their basis inline; the kernel reads that nesting
// recursively. Real shapes nest a few levels.
constexpr int kMaxNesting = 32;
// The kernel's limit for Bezier and B-spline degrees.
constexpr int kMaxDegree = 25;
// The kernel reads words into a buffer of this size.
constexpr std::size_t kMaxWord = 250;

// The kinds of shape records, in the kernel's order (compound first, vertex last).
enum Kind { Compound, CompSolid, Solid, Shell, Face, Wire, Edge, Vertex };
// A code's place in this array is its Kind value; shapes() turns a found code into a Kind by that
// place, so the order must match the enum.
constexpr std::string_view kKindCodes[] = {"Co", "CS", "So", "Sh", "Fa", "Wi", "Ed", "Ve"};

// Which kinds a shape may hold, as the kernel's builder allows them.
bool mayHold(Kind parent, Kind child) {
    // A compound may hold any kind and a vertex none; a solid may hold edges and vertices directly
    // as well as shells, and a face vertices as well as wires.
    switch (parent) {
        case Compound: return true;
        case CompSolid: return child == Solid;
        case Solid: return child == Shell || child == Edge || child == Vertex;
        case Shell: return child == Face;
        case Face: return child == Wire || child == Vertex;
        case Wire: return child == Edge;
        case Edge: return child == Vertex;
        case Vertex: return false;
    }
    // Reached only for a parent value outside the enum, which is then allowed to hold nothing.
    return false;
}

// Borrows the text and keeps one cursor that only moves forward, so an instance reads its text
// once and must not outlive the string it was given.
class BrepWalk {
public:
    explicit BrepWalk(const std::string& text) : text_(text) {}

    // Each table count is bounded by the least number of words one entry takes, so a huge count
    // fails before its loop runs; after the shape only whitespace may follow.
    void walk() {
        header();
        locations();
        expect("Curve2ds");
        curve2dCount_ = count("curve", 2);
        for (int i = 0; i < curve2dCount_; ++i) curve2d(0);
        expect("Curves");
        curveCount_ = count("curve", 2);
        for (int i = 0; i < curveCount_; ++i) curve3d(0);
        polygons3d();
        polygonsOnTriangulations();
        expect("Surfaces");
        surfaceCount_ = count("surface", 2);
        for (int i = 0; i < surfaceCount_; ++i) surface(0);
        triangulations();
        shapes();
        skipSpace();
        if (at_ != text_.size()) fail("text follows the shape");
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + static_cast<long>(std::min(at_, text_.size())), '\n'));
        throw std::runtime_error("the body's BREP text is damaged at line " + std::to_string(line) + ": " + why);
    }

    static bool space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f'; }

    void skipSpace() {
        while (at_ < text_.size() && space(text_[at_])) ++at_;
    }

    // Returns a view into text_, valid while the text lives; a word longer than kMaxWord is
    // refused because the kernel's buffer could not take it, and no word at all means the text
    // ended.
    std::string_view word() {
        skipSpace();
        const std::size_t start = at_;
        while (at_ < text_.size() && !space(text_[at_])) ++at_;
        if (at_ == start) fail("the text ends too early");
        if (at_ - start > kMaxWord) fail("a word is too long");
        return std::string_view(text_).substr(start, at_ - start);
    }

    void expect(std::string_view keyword) {
        if (word() != keyword) fail("\"" + std::string(keyword) + "\" is missing");
    }

    // As the kernel reads an integer: a sign and digits, ending at the first other character.
    int integer(const char* what) {
        skipSpace();
        if (at_ == text_.size()) fail("the text ends too early");
        // Only a sign and digits are consumed: for "12abc" the value is 12 and the cursor stops at
        // "a", which the next read then meets as its own word.
        const std::size_t start = at_;
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
        const std::size_t digits = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        if (at_ == digits) fail(std::string("the ") + what + " is not an integer");
        errno = 0;
        // strtol starts at the sign and stops where the digit loop stopped; errno and the int
        // bounds catch values too large for long or int, such as 3000000000.
        const long value = std::strtol(text_.c_str() + start, nullptr, 10);
        if (errno == ERANGE || value < INT_MIN || value > INT_MAX) fail(std::string("the ") + what + " is out of range");
        return static_cast<int>(value);
    }

    int integerIn(const char* what, int low, int high) {
        const int value = integer(what);
        if (value < low || value > high)
            fail(std::string("the ") + what + " " + std::to_string(value) + " is not between " + std::to_string(low) +
                 " and " + std::to_string(high));
        return value;
    }

    // Flags are integers limited to 0 and 1; a 2 fails.
    bool flag(const char* what) { return integerIn(what, 0, 1) == 1; }

    // As the kernel reads a real: the whole word is the number.
    double real(const char* what) {
        // The whole word must parse: "1.5x" leaves end short of the word's end and is refused, and
        // "inf" or "nan" parse but are not finite, so they fail too.
        const std::string token(word());
        char* end = nullptr;
        const double value = std::strtod(token.c_str(), &end);
        if (end != token.c_str() + token.size() || !std::isfinite(value)) fail(std::string("the ") + what + " is not a number");
        return value;
    }

    void reals(std::size_t n, const char* what) {
        for (std::size_t i = 0; i < n; ++i) real(what);
    }

    // A count of items of at least `wordsEach` words each: no more than the rest of the text holds.
    int count(const char* what, std::size_t wordsEach) {
        const int n = integer((std::string("count of ") + what + "s").c_str());
        // A negative count is refused before it is compared with the text left.
        if (n < 0) fail(std::string("a negative count of ") + what + "s");
        // Each word needs at least one character and one separator, so the rest holds at most
        // (characters left + 1) / 2 words; with 9 characters left that is 5 words, so at most 2
        // items of two words each.
        const std::size_t wordsLeft = (text_.size() - at_ + 1) / 2;
        if (static_cast<std::size_t>(n) > wordsLeft / std::max<std::size_t>(wordsEach, 1))
            fail(std::to_string(n) + " " + what + "s are more than the text holds");
        return n;
    }

    void header() {
        // The writer starts with an empty line; the kernel skips lines up to the header.
        skipSpace();
        // The header is the first non-blank line with trailing whitespace, carriage returns
        // included, trimmed; it must equal one of three exact lines.
        std::size_t end = text_.find('\n', at_);
        if (end == std::string::npos) end = text_.size();
        std::string_view line = std::string_view(text_).substr(at_, end - at_);
        while (!line.empty() && space(line.back())) line.remove_suffix(1);
        // version_ decides two parts read later: UV points on edge representations, read only in
        // version 2, and the normal flag of triangulations, read from version 3 on.
        if (line == "CASCADE Topology V1, (c) Matra-Datavision") version_ = 1;
        else if (line == "CASCADE Topology V2, (c) Matra-Datavision") version_ = 2;
        else if (line == "CASCADE Topology V3, (c) Open Cascade") version_ = 3;
        else fail("it does not start with a BREP header");
        // Leaves the cursor at the header line's end, so the next word starts on the following
        // line.
        at_ = end;
    }

    void locations() {
        expect("Locations");
        locationCount_ = count("location", 2);
        // Locations are numbered from 1; kind 1 is twelve reals, kind 2 a list of earlier indices,
        // each followed by a power.
        for (int i = 1; i <= locationCount_; ++i) {
            const int kind = integerIn("location kind", 1, 2);
            if (kind == 1) {
                reals(12, "location matrix entry");
                continue;
            }
            // A product of earlier locations and powers, ended by 0.
            while (integerIn("location index", 0, i - 1) != 0) integer("location power");
        }
    }

    void degree(int value) {
        // The message writes kMaxDegree out as 25; a degree of 0 or 26 fails.
        if (value < 1 || value > kMaxDegree) fail("the degree " + std::to_string(value) + " is not between 1 and 25");
    }

    void nested(int depth) {
        // depth counts the trimmed, offset, extrusion and revolution bases above a record; curves
        // and surfaces share it, so any chain of them fails at 32 levels.
        if (depth >= kMaxNesting) fail("curves or surfaces nest too deep");
    }

    void knots(int n) {
        for (int i = 0; i < n; ++i) {
            real("knot");
            // A multiplicity may reach kMaxDegree + 1, the most a knot of the highest degree can
            // take.
            integerIn("knot multiplicity", 1, kMaxDegree + 1);
        }
    }

    // Poles of `dimension` coordinates each, with a weight when rational.
    void poles(std::size_t n, std::size_t dimension, bool rational) { reals(n * (dimension + (rational ? 1 : 0)), "pole"); }

    // A curve of the plane (dimension 2) or of space (dimension 3); the records differ only in how
    // many coordinates a point or direction takes.
    // The kernel makes a record whose numbers break a rule of its kind (a zero direction, a
    // negative radius) as nothing, and then uses that nothing as the basis of a trimmed or offset
    // curve or surface. Each record, its basis checked before it, is made once on its own here.
    template <typename Read>
    void made(std::size_t start, const char* what, Read read) {
        // The record's own span, from its kind number to the cursor, is copied, so the kernel sees
        // one record and any basis nested in it, which the inner call has already made once.
        std::istringstream record(text_.substr(start, at_ - start));
        // The classic locale makes the decimal point a period whatever the program's global locale
        // is.
        record.imbue(std::locale::classic());
        bool madeOne = false;
        try {
            // A null result and a kernel exception both count as not made; the exception is
            // dropped because fail() gives the reason and line.
            madeOne = !read(record).IsNull();
        } catch (const Standard_Failure&) {
        }
        if (!madeOne) fail(std::string("the ") + what + " cannot be made from its numbers");
    }

    void curve(std::size_t dimension, int depth) {
        // Spaces are skipped before start is taken, so the span begins at the kind number.
        skipSpace();
        const std::size_t start = at_;
        // The grammar walk runs before made(), so the kernel's reader only sees a span whose
        // words, counts and nesting already passed.
        curveRecord(dimension, depth);
        if (dimension == 3) made(start, "curve", [](std::istream& in) { return GeomTools_CurveSet::ReadCurve(in); });
        else made(start, "curve", [](std::istream& in) { return GeomTools_Curve2dSet::ReadCurve2d(in); });
    }

    void curveRecord(std::size_t dimension, int depth) {
        nested(depth);
        // This local shadows the static space() for the rest of the method and means a curve of
        // space.
        const bool space = dimension == 3;
        // Each kind reads the number of reals the kernel writes for it; a plane curve takes fewer
        // than a space curve of the same kind, since its points and directions have fewer
        // coordinates.
        switch (integer("curve kind")) {
            case 1: reals(2 * dimension, "line"); return;
            case 2: reals(space ? 13 : 7, "circle"); return;
            case 3: reals(space ? 14 : 8, "ellipse"); return;
            case 4: reals(space ? 13 : 7, "parabola"); return;
            case 5: reals(space ? 14 : 8, "hyperbola"); return;
            case 6: {
                const bool rational = flag("rational flag");
                const int d = integer("degree");
                degree(d);
                // A Bezier curve of degree d has d + 1 poles: degree 3 in the plane, rational,
                // reads 4 × 3 = 12 reals.
                poles(static_cast<std::size_t>(d) + 1, dimension, rational);
                return;
            }
            case 7: {
                const bool rational = flag("rational flag");
                flag("periodic flag");
                degree(integer("degree"));
                // The pole count is bounded by the dimension words a pole takes at least, the knot
                // count by the two words a knot takes.
                const int n = count("pole", dimension);
                const int k = count("knot", 2);
                poles(static_cast<std::size_t>(n), dimension, rational);
                knots(k);
                return;
            }
            // A trimmed curve's two parameters come before its basis, which is read one level
            // deeper.
            case 8: reals(2, "trim parameter"); curve(dimension, depth + 1); return;
            // A curve of space is offset along a direction, one of the plane within it.
            case 9: reals(space ? 4 : 1, "offset"); curve(dimension, depth + 1); return;
            default: fail("unknown curve kind");
        }
    }

    void curve2d(int depth) { curve(2, depth); }
    void curve3d(int depth) { curve(3, depth); }

    void surface(int depth) {
        skipSpace();
        const std::size_t start = at_;
        surfaceRecord(depth);
        // Surfaces are re-read by the kernel's surface reader the same way curves are.
        made(start, "surface", [](std::istream& in) { return GeomTools_SurfaceSet::ReadSurface(in); });
    }

    void surfaceRecord(int depth) {
        nested(depth);
        switch (integer("surface kind")) {
            case 1: reals(12, "plane"); return;
            case 2: reals(13, "cylinder"); return;
            case 3: reals(14, "cone"); return;
            case 4: reals(13, "sphere"); return;
            case 5: reals(14, "torus"); return;
            // Extrusion and revolution take a curve of space as basis, and its depth continues
            // from the surface's.
            case 6: reals(3, "extrusion direction"); curve3d(depth + 1); return;
            case 7: reals(6, "revolution axis"); curve3d(depth + 1); return;
            case 8: {
                const bool uRational = flag("rational flag");
                const bool vRational = flag("rational flag");
                const int u = integer("degree");
                degree(u);
                const int v = integer("degree");
                degree(v);
                // A Bezier surface's poles form a (u + 1) × (v + 1) grid of three coordinates,
                // plus a weight when either direction is rational: degrees 2 and 3, not rational,
                // read 12 poles or 36 reals.
                poles(static_cast<std::size_t>(u + 1) * static_cast<std::size_t>(v + 1), 3, uRational || vRational);
                return;
            }
            case 9: {
                const bool uRational = flag("rational flag");
                const bool vRational = flag("rational flag");
                flag("periodic flag");
                flag("periodic flag");
                degree(integer("degree"));
                degree(integer("degree"));
                // Each pole count alone is bounded by four words per pole; their product is
                // checked below.
                const int u = count("pole", 4);
                const int v = count("pole", 4);
                const int uKnots = count("knot", 2);
                const int vKnots = count("knot", 2);
                // The u × v grid must fit in the words left at four per pole; dividing instead of
                // multiplying keeps the test from overflowing. With 1000 characters left there are
                // 500 words, room for 125 poles, so u = 20 allows v up to 6.
                if (u != 0 && static_cast<std::size_t>(v) > (text_.size() - at_ + 1) / 2 / 4 / static_cast<std::size_t>(u))
                    fail("the poles are more than the text holds");
                poles(static_cast<std::size_t>(u) * static_cast<std::size_t>(v), 3, uRational || vRational);
                knots(uKnots);
                knots(vKnots);
                return;
            }
            // The four trim parameters come before the basis surface, as with trimmed curves.
            case 10: reals(4, "trim parameter"); surface(depth + 1); return;
            case 11: real("offset"); surface(depth + 1); return;
            default: fail("unknown surface kind");
        }
    }

    void polygons3d() {
        expect("Polygon3D");
        // The count is kept because edge representations of kind 5 index this table.
        polygon3dCount_ = count("polygon", 3);
        for (int i = 0; i < polygon3dCount_; ++i) {
            const int nodes = count("node", 3);
            const bool parameters = flag("parameter flag");
            real("deflection");
            reals(static_cast<std::size_t>(nodes) * 3, "node");
            if (parameters) reals(static_cast<std::size_t>(nodes), "parameter");
        }
    }

    // Triangulations come later in the text, so each polygon's highest node index is kept and
    // compared with its triangulation only when an edge names both.
    void polygonsOnTriangulations() {
        expect("PolygonOnTriangulations");
        const int n = count("polygon", 4);
        for (int i = 0; i < n; ++i) {
            const int nodes = count("node", 1);
            int highest = 0;
            // Node indices start at 1; only the largest matters for the later check.
            for (int k = 0; k < nodes; ++k) highest = std::max(highest, integerIn("node index", 1, INT_MAX));
            // A literal "p" separates the node indices from the deflection.
            expect("p");
            real("deflection");
            if (flag("parameter flag")) reals(static_cast<std::size_t>(nodes), "parameter");
            polygonHighestNode_.push_back(highest);
        }
    }

    void triangulations() {
        expect("Triangulations");
        const int n = count("triangulation", 4);
        for (int i = 0; i < n; ++i) {
            const int nodes = count("node", 3);
            const int triangles = count("triangle", 3);
            const bool uv = flag("UV flag");
            // Short-circuiting keeps the normal flag from being read in versions 1 and 2, whose
            // triangulations do not have it.
            const bool normals = version_ >= 3 && flag("normal flag");
            real("deflection");
            reals(static_cast<std::size_t>(nodes) * 3, "node");
            if (uv) reals(static_cast<std::size_t>(nodes) * 2, "UV node");
            // Triangle corners are node indices from 1 to this triangulation's node count; with no
            // nodes every index fails.
            for (int k = 0; k < triangles * 3; ++k) integerIn("triangle node", 1, nodes);
            if (normals) reals(static_cast<std::size_t>(nodes) * 3, "normal");
            // Kept for polygonOn, in table order.
            triangulationNodes_.push_back(nodes);
        }
    }

    void regularity() {
        // The continuity word must be one of seven names; any other word fails.
        const std::string_view value = word();
        for (std::string_view known : {"C0", "G1", "C1", "G2", "C2", "C3", "CN"})
            if (value == known) return;
        fail("unknown continuity \"" + std::string(value) + "\"");
    }

    // 0 means no location; other values name an entry of the location table, numbered from 1.
    int location() { return integerIn("location index", 0, locationCount_); }

    void polygonOn(int triangulation, int polygon) {
        // The caller range-checked both indices, so the 1-based to 0-based conversion stays in
        // range; a polygon whose highest node lies past its triangulation's node count fails.
        if (polygonHighestNode_[static_cast<std::size_t>(polygon - 1)] > triangulationNodes_[static_cast<std::size_t>(triangulation - 1)])
            fail("a polygon names a node its triangulation does not have");
    }

    void vertex() {
        // A vertex is its tolerance and point, then its representations on curves and surfaces.
        real("tolerance");
        reals(3, "point");
        // Each representation is its parameter, then its kind; "0 0" ends them.
        while (true) {
            // The parameter is read before the kind, so the closing "0 0" is a parameter and the
            // kind 0.
            real("parameter");
            const int kind = integerIn("vertex representation", 0, 3);
            if (kind == 0) return;
            if (kind == 1) {
                integerIn("curve index", 0, curveCount_);
            } else if (kind == 2) {
                integerIn("curve index", 0, curve2dCount_);
                integerIn("surface index", 0, surfaceCount_);
            } else {
                real("parameter");
                integerIn("surface index", 0, surfaceCount_);
            }
            location();
        }
    }

    void edge() {
        // An edge is its tolerance and three flags, then representations until kind 0; each index
        // is checked against the table its kind names.
        real("tolerance");
        flag("same-parameter flag");
        flag("same-range flag");
        flag("degenerate flag");
        while (true) {
            const int kind = integerIn("edge representation", 0, 7);
            switch (kind) {
                case 0: return;
                case 1:
                    integerIn("curve index", 0, curveCount_);
                    location();
                    reals(2, "range");
                    break;
                case 2:
                // Kinds 2 and 3 share their layout; kind 3 adds a second 2D curve and the
                // continuity between the two.
                case 3:
                    integerIn("curve index", 0, curve2dCount_);
                    if (kind == 3) {
                        integerIn("curve index", 0, curve2dCount_);
                        regularity();
                    }
                    integerIn("surface index", 0, surfaceCount_);
                    location();
                    reals(2, "range");
                    if (version_ == 2) reals(4, "UV point");  // only the second version writes them
                    break;
                case 4:
                    regularity();
                    integerIn("surface index", 0, surfaceCount_);
                    location();
                    integerIn("surface index", 0, surfaceCount_);
                    location();
                    break;
                case 5:
                    // With no 3D polygons the range 1 to 0 is empty and every index fails.
                    integerIn("polygon index", 1, polygon3dCount_);
                    location();
                    break;
                // Kinds 6 and 7 name polygons on a triangulation, kind 7 a second one; second
                // stays 0 when absent, a value no real index can take since indices start at 1.
                default: {
                    const int polygon = integerIn("polygon index", 1, static_cast<int>(polygonHighestNode_.size()));
                    const int second = kind == 7 ? integerIn("polygon index", 1, static_cast<int>(polygonHighestNode_.size())) : 0;
                    const int triangulation = integerIn("triangulation index", 1, static_cast<int>(triangulationNodes_.size()));
                    polygonOn(triangulation, polygon);
                    if (second != 0) polygonOn(triangulation, second);
                    location();
                    break;
                }
            }
        }
    }

    void face() {
        flag("natural restriction flag");
        real("tolerance");
        // A surface index of 0 passes, as for the other representation tables.
        integerIn("surface index", 0, surfaceCount_);
        location();
        // A triangulation, when the face has one, precedes the flags (a word of seven 0s and 1s).
        skipSpace();
        // The marker is a lone "2" followed by whitespace; the flags word that otherwise comes
        // next is seven 0s and 1s, so it never looks like this. at_ + 1 < size keeps the peek
        // inside the text.
        if (at_ + 1 < text_.size() && text_[at_] == '2' && space(text_[at_ + 1])) {
            integer("triangulation marker");
            integerIn("triangulation index", 1, static_cast<int>(triangulationNodes_.size()));
        }
    }

    // "+3" names the shape written third from the end; only shapes already read can be named.
    int reference(std::string_view token, int read, int total) {
        // The token must be one of +, -, i or e followed only by digits, eleven characters at
        // most.
        if (token.size() < 2 || std::string_view("+-ie").find(token[0]) == std::string_view::npos ||
            token.find_first_not_of("0123456789", 1) != std::string_view::npos || token.size() > 11)
            fail("\"" + std::string(token) + "\" is not a sub-shape reference");
        const long index = std::strtol(std::string(token.substr(1)).c_str(), nullptr, 10);
        // Shapes are numbered from the end: with total 5 and 2 shapes read, only 4 and 5 name
        // shapes read, "+5" becoming place 0 and "+4" place 1.
        if (index < total - read + 1 || index > total) fail("a sub-shape reference names no shape read before it");
        return total - static_cast<int>(index);  // its place in kinds_
    }

    void shapes() {
        expect("TShapes");
        // Each shape takes at least three words: its kind code, its flags and the closing "*".
        const int total = count("shape", 3);
        for (int read = 0; read < total; ++read) {
            const std::string_view code = word();
            const auto found = std::find(std::begin(kKindCodes), std::end(kKindCodes), code);
            if (found == std::end(kKindCodes)) fail("unknown shape kind \"" + std::string(code) + "\"");
            const auto kind = static_cast<Kind>(found - std::begin(kKindCodes));
            // Vertex, edge and face records carry data before their flags; the other kinds go
            // straight to the flags.
            if (kind == Vertex) vertex();
            else if (kind == Edge) edge();
            else if (kind == Face) face();
            const std::string_view flags = word();
            if (flags.size() != 7 || flags.find_first_not_of("01") != std::string_view::npos)
                fail("the shape's flags are not seven 0s and 1s");
            while (true) {
                const std::string_view token = word();
                if (token == "*") break;
                // Sub-shapes can only be shapes read earlier, so their kinds are already in kinds_
                // and each is checked against what this shape may hold.
                if (!mayHold(kind, kinds_[static_cast<std::size_t>(reference(token, read, total))]))
                    fail("a shape holds a sub-shape of a kind it cannot hold");
                // Each sub-shape reference is followed by its location index.
                location();
            }
            // kinds_ grows in read order, so a shape's place in it is its read number.
            kinds_.push_back(kind);
        }
        // With total 0 the loop ran no time and there is no shape to name as the result.
        if (total == 0) fail("the text holds no shape");
        // The closing reference names the result; read = total lets it name any shape in the
        // table, and the result's location follows.
        reference(word(), total, total);
        location();
    }

    // A reference, not a copy: the caller's string must outlive the walk.
    const std::string& text_;
    std::size_t at_ = 0;
    // 1 until header() sets it.
    int version_ = 1;
    int locationCount_ = 0;
    int curve2dCount_ = 0;
    int curveCount_ = 0;
    int polygon3dCount_ = 0;
    int surfaceCount_ = 0;
    // One entry per polygon on a triangulation, holding its highest node index; the size is also
    // that table's count.
    std::vector<int> polygonHighestNode_;
    // One node count per triangulation, in order; the size is also that table's count.
    std::vector<int> triangulationNodes_;
    // The kind of every shape read so far, in read order.
    std::vector<Kind> kinds_;
};
}  // namespace

// A fresh walk per call, since a walk reads its text once; it borrows text only for the length of
// this call.
void checkBrepText(const std::string& text) { BrepWalk(text).walk(); }

}  // namespace nxhost
