/*
 * Checks, builds, saves and loads curve records, a variant of line, arc, ellipse, parabola,
 * hyperbola and spline. checkCurve holds every numeric rule and throws std::invalid_argument.
 * makeCurve runs it before handing the numbers to the kernel, and loadCurve runs it after reading
 * JSON, rewording its message as std::runtime_error. saveCurve writes the keys loadCurve reads,
 * plus a "kind" from curveKindName that loadCurve dispatches on; conics become trimmed curves of
 * their full basis curve.
 */
#include "geometry/kernel/CurveRecords.hxx"

#include <cmath>
#include <optional>
#include <stdexcept>

#include <GC_MakeSegment.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "parts/JsonIntegers.hxx"

namespace nxhost {

namespace {
// One turn in radians; arcs and ellipses may span at most this plus kTurnSlack.
constexpr double kTurn = 2.0 * M_PI;
// A full turn given as 2π in decimal may exceed the kernel's 2π by rounding.
constexpr double kTurnSlack = 1e-12;

// Joins lambdas into one visitor, so std::visit calls the one whose parameter is the record's
// type.
template <typename... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Lets Overloaded{...} deduce its lambda types from the braced list.
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Rule failures throw std::invalid_argument; loadCurve catches that type to reword it, and
// makeCurve's kernel failures use the same type.
void require(bool condition, const std::string& why) {
    if (!condition) throw std::invalid_argument(why);
}

// A NaN or an infinity in any of the three fails.
bool finite(const Values3& values) {
    return std::isfinite(values[0]) && std::isfinite(values[1]) && std::isfinite(values[2]);
}

// Ranges must be finite and strictly increasing: start 1 with end 1 fails as empty.
void checkRange(double start, double end, const char* what) {
    require(std::isfinite(start) && std::isfinite(end), std::string("the ") + what + " limits are not numbers");
    require(end > start, std::string("the ") + what + " ends before it starts");
}

// Every conic checks its frame this way: the orientation must pass isRotation and the origin be
// finite.
void checkFrame(const Values9& orientation, const Values3& origin) {
    require(isRotation(orientation), "the orientation matrix is not a rotation");
    require(finite(origin), "the position is not a point");
}

// Passing false for the kernel's periodic adjustment keeps the given parameters as they are
// instead of moving them into the basis's period; true keeps the basis's direction.
Handle(Geom_Curve) trimmed(const Handle(Geom_Curve)& basis, double start, double end) {
    return new Geom_TrimmedCurve(basis, start, end, Standard_True, Standard_False);
}

// The nine orientation numbers are written as one flat JSON array, the form readArray<9> reads
// back.
nlohmann::json frameJson(const Values9& orientation) { return orientation; }

template <std::size_t N>
std::array<double, N> readArray(const nlohmann::json& data, const char* key) {
    // The key must be present and hold exactly N entries, each a number; anything else is a
    // runtime_error naming the key.
    if (!data.contains(key) || !data[key].is_array() || data[key].size() != N)
        throw std::runtime_error(std::string("a curve's \"") + key + "\" is not " + std::to_string(N) + " numbers");
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!data[key][i].is_number()) throw std::runtime_error(std::string("a curve's \"") + key + "\" holds a non-number");
        values[i] = data[key][i].get<double>();
    }
    return values;
}

int splineInteger(const nlohmann::json& value, const char* what) {
    // intValue decides which JSON values count as whole numbers; an empty result is refused with
    // the spline's wording.
    const std::optional<int> whole = intValue(value);
    if (!whole) throw std::runtime_error(std::string("a spline's ") + what + " is not a whole number in range");
    return *whole;
}

double readNumber(const nlohmann::json& data, const char* key) {
    // Integers in JSON also pass is_number and are read as doubles.
    if (!data.contains(key) || !data[key].is_number()) throw std::runtime_error(std::string("a curve has no number \"") + key + "\"");
    return data[key].get<double>();
}
}  // namespace

const char* curveKindName(const CurveRecord& record) {
    // Indexed by record.index(), so the names must follow the order of CurveRecord's alternatives;
    // they are also the kind strings loadCurve dispatches on.
    static const char* const names[] = {"line", "arc", "ellipse", "parabola", "hyperbola", "spline"};
    return names[record.index()];
}

void checkCurve(const CurveRecord& record) {
    std::visit(Overloaded{
                   [](const LineRecord& line) {
                       require(finite(line.start) && finite(line.end), "the line's end points are not points");
                       // End points closer than Precision::Confusion() count as one point and
                       // could not make a segment.
                       require(toPnt(line.start.data()).Distance(toPnt(line.end.data())) > Precision::Confusion(),
                               "the line's end points coincide");
                   },
                   [](const ArcRecord& arc) {
                       checkFrame(arc.orientation, arc.center);
                       // The radius must exceed Precision::Confusion(), so zero, a tiny value or
                       // NaN fails.
                       require(std::isfinite(arc.radius) && arc.radius > Precision::Confusion(), "the radius is not positive");
                       checkRange(arc.startAngle, arc.endAngle, "arc");
                       // The slack admits a full turn written as decimal 2π: start 0 with end 2π +
                       // 1e-13 passes, end 7 fails.
                       require(arc.endAngle - arc.startAngle <= kTurn + kTurnSlack, "the arc turns more than a full circle");
                   },
                   [](const EllipseRecord& ellipse) {
                       checkFrame(ellipse.orientation, ellipse.center);
                       require(std::isfinite(ellipse.minor) && ellipse.minor > Precision::Confusion(), "the minor radius is not positive");
                       // Major equal to minor is allowed; major below minor fails.
                       require(std::isfinite(ellipse.major) && ellipse.major >= ellipse.minor, "the major radius is less than the minor one");
                       checkRange(ellipse.start, ellipse.end, "ellipse");
                       require(ellipse.end - ellipse.start <= kTurn + kTurnSlack, "the ellipse turns more than a full turn");
                   },
                   [](const ParabolaRecord& parabola) {
                       checkFrame(parabola.orientation, parabola.vertex);
                       require(std::isfinite(parabola.focalLength) && parabola.focalLength > Precision::Confusion(),
                               "the focal length is not positive");
                       // A parabola has no turn limit, only an increasing range.
                       checkRange(parabola.start, parabola.end, "parabola");
                   },
                   [](const HyperbolaRecord& hyperbola) {
                       checkFrame(hyperbola.orientation, hyperbola.center);
                       require(std::isfinite(hyperbola.major) && hyperbola.major > Precision::Confusion(), "the major radius is not positive");
                       require(std::isfinite(hyperbola.minor) && hyperbola.minor > Precision::Confusion(), "the minor radius is not positive");
                       checkRange(hyperbola.start, hyperbola.end, "hyperbola");
                   },
                   [](const SplineRecord& spline) {
                       // Degree 1 to 25 matches the kernel's limit; at least degree + 1 poles are
                       // needed.
                       require(spline.degree >= 1 && spline.degree <= 25, "the spline's degree is not 1 to 25");
                       require(spline.poles.size() >= static_cast<std::size_t>(spline.degree) + 1, "the spline has too few poles");
                       for (const Values3& pole : spline.poles) require(finite(pole), "a spline pole is not a point");
                       // No weights means a non-rational spline; otherwise one positive weight per
                       // pole.
                       require(spline.weights.empty() || spline.weights.size() == spline.poles.size(), "the spline's weights do not match its poles");
                       for (double weight : spline.weights) require(std::isfinite(weight) && weight > 0.0, "a spline weight is not positive");
                       // At least two knots, each with one multiplicity.
                       require(spline.knots.size() >= 2 && spline.knots.size() == spline.multiplicities.size(), "the spline's knots do not match their multiplicities");
                       int total = 0;
                       for (std::size_t i = 0; i < spline.knots.size(); ++i) {
                           require(std::isfinite(spline.knots[i]), "a spline knot is not a number");
                           // Knots must strictly increase; a repeated knot is written once with a
                           // higher multiplicity.
                           require(i == 0 || spline.knots[i] > spline.knots[i - 1], "the spline's knots do not increase");
                           require(spline.multiplicities[i] >= 1 && spline.multiplicities[i] <= spline.degree + 1, "a spline knot's multiplicity is out of range");
                           total += spline.multiplicities[i];
                       }
                       // Multiplicities must sum to poles + degree + 1: degree 3 with 4 poles and
                       // knots 0 and 1 of multiplicity 4 each gives 8 = 4 + 3 + 1.
                       require(static_cast<std::size_t>(total) == spline.poles.size() + static_cast<std::size_t>(spline.degree) + 1,
                               "the spline's knot multiplicities do not add up to poles + degree + 1");
                   },
               },
               record);
}

Handle(Geom_Curve) makeCurve(const CurveRecord& record) {
    // Checking first means the kernel only gets records that pass the same rules loading applies;
    // a kernel refusal is still caught below.
    checkCurve(record);
    try {
        return std::visit(
            Overloaded{
                [](const LineRecord& line) -> Handle(Geom_Curve) {
                    // A straight segment between the two end points, which checkCurve has already
                    // kept apart.
                    return Handle(Geom_Curve)(GC_MakeSegment(toPnt(line.start.data()), toPnt(line.end.data())).Value());
                },
                [](const ArcRecord& arc) -> Handle(Geom_Curve) {
                    Handle(Geom_Circle) circle = new Geom_Circle(toAx2(toPnt(arc.center.data()), arc.orientation), arc.radius);
                    // The end is capped at one full turn from the start, so an end inside the
                    // slack, such as start 0 and end 2π + 1e-13, builds exactly 2π.
                    return trimmed(circle, arc.startAngle, std::min(arc.endAngle, arc.startAngle + kTurn));
                },
                [](const EllipseRecord& e) -> Handle(Geom_Curve) {
                    Handle(Geom_Ellipse) ellipse = new Geom_Ellipse(toAx2(toPnt(e.center.data()), e.orientation), e.major, e.minor);
                    return trimmed(ellipse, e.start, std::min(e.end, e.start + kTurn));
                },
                [](const ParabolaRecord& p) -> Handle(Geom_Curve) {
                    Handle(Geom_Parabola) parabola = new Geom_Parabola(toAx2(toPnt(p.vertex.data()), p.orientation), p.focalLength);
                    // Parabolas and hyperbolas are open curves, so their range is used uncapped.
                    return trimmed(parabola, p.start, p.end);
                },
                [](const HyperbolaRecord& h) -> Handle(Geom_Curve) {
                    Handle(Geom_Hyperbola) hyperbola = new Geom_Hyperbola(toAx2(toPnt(h.center.data()), h.orientation), h.major, h.minor);
                    return trimmed(hyperbola, h.start, h.end);
                },
                [](const SplineRecord& s) -> Handle(Geom_Curve) {
                    // The kernel's arrays are numbered from 1, hence the + 1 on every index.
                    TColgp_Array1OfPnt poles(1, static_cast<int>(s.poles.size()));
                    for (std::size_t i = 0; i < s.poles.size(); ++i) poles(static_cast<int>(i) + 1) = toPnt(s.poles[i].data());
                    TColStd_Array1OfReal knots(1, static_cast<int>(s.knots.size()));
                    TColStd_Array1OfInteger multiplicities(1, static_cast<int>(s.knots.size()));
                    for (std::size_t i = 0; i < s.knots.size(); ++i) {
                        knots(static_cast<int>(i) + 1) = s.knots[i];
                        multiplicities(static_cast<int>(i) + 1) = s.multiplicities[i];
                    }
                    // Without weights the non-rational constructor is used; with them the weighted
                    // one, whose sizes checkCurve already matched.
                    if (s.weights.empty()) return new Geom_BSplineCurve(poles, knots, multiplicities, s.degree);
                    TColStd_Array1OfReal weights(1, static_cast<int>(s.weights.size()));
                    for (std::size_t i = 0; i < s.weights.size(); ++i) weights(static_cast<int>(i) + 1) = s.weights[i];
                    return new Geom_BSplineCurve(poles, weights, knots, multiplicities, s.degree);
                },
            },
            record);
    } catch (const Standard_Failure& failure) {
        // Kernel exceptions become std::invalid_argument, the type checkCurve throws, so callers
        // handle one error type.
        throw std::invalid_argument(std::string("the kernel refuses the curve (") + failure.GetMessageString() + ")");
    }
}

// Keys mirror loadCurve's; a spline always writes its weights, empty when non-rational, because
// loadCurve requires that key.
nlohmann::json saveCurve(const CurveRecord& record) {
    nlohmann::json data = std::visit(
        Overloaded{
            [](const LineRecord& line) { return nlohmann::json{{"start", line.start}, {"end", line.end}}; },
            [](const ArcRecord& arc) {
                return nlohmann::json{{"orientation", frameJson(arc.orientation)}, {"center", arc.center}, {"radius", arc.radius},
                                      {"startAngle", arc.startAngle}, {"endAngle", arc.endAngle}};
            },
            [](const EllipseRecord& e) {
                return nlohmann::json{{"orientation", frameJson(e.orientation)}, {"center", e.center}, {"major", e.major},
                                      {"minor", e.minor}, {"start", e.start}, {"end", e.end}};
            },
            [](const ParabolaRecord& p) {
                return nlohmann::json{{"orientation", frameJson(p.orientation)}, {"vertex", p.vertex}, {"focalLength", p.focalLength},
                                      {"start", p.start}, {"end", p.end}};
            },
            [](const HyperbolaRecord& h) {
                return nlohmann::json{{"orientation", frameJson(h.orientation)}, {"center", h.center}, {"major", h.major},
                                      {"minor", h.minor}, {"start", h.start}, {"end", h.end}};
            },
            [](const SplineRecord& s) {
                return nlohmann::json{{"degree", s.degree}, {"poles", s.poles}, {"weights", s.weights}, {"knots", s.knots},
                                      {"multiplicities", s.multiplicities}};
            },
        },
        record);
    // The kind is added after visiting, so no lambda repeats it.
    data["kind"] = curveKindName(record);
    return data;
}

CurveRecord loadCurve(const nlohmann::json& data) {
    // The record must be a JSON object with a string "kind"; an unknown kind fails below.
    if (!data.is_object() || !data.contains("kind") || !data["kind"].is_string()) throw std::runtime_error("a curve has no kind");
    const std::string kind = data["kind"].get<std::string>();
    CurveRecord record;
    if (kind == "line") {
        // Braced initialisers read the keys in field order; a missing or malformed one throws
        // runtime_error from readArray or readNumber.
        record = LineRecord{readArray<3>(data, "start"), readArray<3>(data, "end")};
    } else if (kind == "arc") {
        record = ArcRecord{readArray<9>(data, "orientation"), readArray<3>(data, "center"), readNumber(data, "radius"),
                           readNumber(data, "startAngle"), readNumber(data, "endAngle")};
    } else if (kind == "ellipse") {
        record = EllipseRecord{readArray<9>(data, "orientation"), readArray<3>(data, "center"), readNumber(data, "major"),
                               readNumber(data, "minor"), readNumber(data, "start"), readNumber(data, "end")};
    } else if (kind == "parabola") {
        record = ParabolaRecord{readArray<9>(data, "orientation"), readArray<3>(data, "vertex"), readNumber(data, "focalLength"),
                                readNumber(data, "start"), readNumber(data, "end")};
    } else if (kind == "hyperbola") {
        record = HyperbolaRecord{readArray<9>(data, "orientation"), readArray<3>(data, "center"), readNumber(data, "major"),
                                 readNumber(data, "minor"), readNumber(data, "start"), readNumber(data, "end")};
    } else if (kind == "spline") {
        // data.at and get throw nlohmann exceptions on a missing key or a wrong type, caught below
        // and reworded as runtime_error; every key, weights included, must be present.
        SplineRecord spline;
        try {
            spline.degree = splineInteger(data.at("degree"), "degree");
            spline.poles = data.at("poles").get<std::vector<Values3>>();
            spline.weights = data.at("weights").get<std::vector<double>>();
            spline.knots = data.at("knots").get<std::vector<double>>();
            const nlohmann::json& multiplicities = data.at("multiplicities");
            // Checked explicitly, since a range-for over a non-array JSON value would still yield
            // entries rather than fail.
            if (!multiplicities.is_array()) throw std::runtime_error("a spline's multiplicities are not a list");
            for (const nlohmann::json& multiplicity : multiplicities)
                spline.multiplicities.push_back(splineInteger(multiplicity, "multiplicity"));
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(std::string("a spline's data cannot be read (") + e.what() + ")");
        }
        record = spline;
    } else {
        throw std::runtime_error("unknown curve kind \"" + kind + "\"");
    }
    try {
        // The same rules makeCurve applies, so a loaded record can be built; their
        // invalid_argument is reworded with the kind, as in "a spline is not valid: the spline has
        // too few poles".
        checkCurve(record);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(std::string("a ") + kind + " is not valid: " + e.what());
    }
    return record;
}

}  // namespace nxhost
