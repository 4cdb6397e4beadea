#include "geometry/kernel/PolynomialCurveBox.hxx"

#include <cmath>
#include <optional>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <GeomConvert_BSplineCurveToBezierCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <math_DirectPolynomialRoots.hxx>

namespace nxhost {

namespace {
// The highest degree whose derivative (degree 4 at most) the closed-form roots solve.
constexpr int kHighestDegree = 5;

double binomial(int n, int k) {
    double value = 1.0;
    for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
    return value;
}

// The roots in (0, 1) of the polynomial with these power-basis coefficients (lowest first); none
// when it is constant, nullopt when the closed forms cannot tell.
std::optional<std::vector<double>> rootsWithin(std::vector<double> coefficients) {
    double largest = 0.0;
    for (double c : coefficients) largest = std::max(largest, std::fabs(c));
    // Coefficients lost in rounding against the largest do not raise the degree.
    while (!coefficients.empty() && std::fabs(coefficients.back()) <= largest * 1e-14) coefficients.pop_back();
    if (coefficients.size() <= 1) return std::vector<double>();
    const std::vector<double>& c = coefficients;
    std::optional<math_DirectPolynomialRoots> roots;
    switch (c.size() - 1) {
        case 1: roots.emplace(c[1], c[0]); break;
        case 2: roots.emplace(c[2], c[1], c[0]); break;
        case 3: roots.emplace(c[3], c[2], c[1], c[0]); break;
        case 4: roots.emplace(c[4], c[3], c[2], c[1], c[0]); break;
        default: return std::nullopt;
    }
    if (!roots->IsDone() || roots->InfiniteRoots()) return std::nullopt;
    std::vector<double> within;
    for (int i = 1; i <= roots->NbSolutions(); ++i) {
        const double t = roots->Value(i);
        if (t > 0.0 && t < 1.0) within.push_back(t);
    }
    return within;
}

// Adds a Bézier piece's extremes to box; false for a piece the closed form does not handle.
bool addBezierExtremes(const Geom_BezierCurve& piece, Bnd_Box& box) {
    const int degree = piece.Degree();
    if (piece.IsRational() || degree > kHighestDegree) return false;
    const TColgp_Array1OfPnt& poles = piece.Poles();
    std::vector<gp_Pnt> points{poles(poles.Lower()), poles(poles.Upper())};
    for (int axis = 1; axis <= 3; ++axis) {
        // The derivative's Bernstein coefficients, then its power-basis ones.
        const int m = degree - 1;
        std::vector<double> bernstein;
        for (int i = 0; i < degree; ++i)
            bernstein.push_back(degree * (poles(poles.Lower() + i + 1).Coord(axis) - poles(poles.Lower() + i).Coord(axis)));
        std::vector<double> power(static_cast<std::size_t>(m + 1), 0.0);
        for (int i = 0; i <= m; ++i)
            for (int k = i; k <= m; ++k)
                power[static_cast<std::size_t>(k)] +=
                    bernstein[static_cast<std::size_t>(i)] * binomial(m, i) * binomial(m - i, k - i) * ((k - i) % 2 == 0 ? 1.0 : -1.0);
        const std::optional<std::vector<double>> roots = rootsWithin(power);
        if (!roots) return false;
        for (double t : *roots) points.push_back(piece.Value(t));
    }
    for (const gp_Pnt& point : points) box.Add(point);
    return true;
}
}  // namespace

bool addPolynomialCurveBox(const TopoDS_Edge& edge, Bnd_Box& box) {
    try {
        const BRepAdaptor_Curve curve(edge);
        if (!curve.Is3DCurve()) return false;
        const double first = curve.FirstParameter();
        const double last = curve.LastParameter();
        if (Precision::IsInfinite(first) || Precision::IsInfinite(last) || !(first < last)) return false;
        std::vector<Handle(Geom_BezierCurve)> pieces;
        if (curve.GetType() == GeomAbs_BSplineCurve) {
            const Handle(Geom_BSplineCurve) spline = curve.BSpline();  // placed where the edge is
            if (spline->IsRational()) return false;
            GeomConvert_BSplineCurveToBezierCurve split(spline, first, last, Precision::PConfusion());
            for (int i = 1; i <= split.NbArcs(); ++i) pieces.push_back(split.Arc(i));
        } else if (curve.GetType() == GeomAbs_BezierCurve) {
            const Handle(Geom_BezierCurve) bezier = curve.Bezier();
            if (bezier->IsRational()) return false;
            const Handle(Geom_BezierCurve) piece = Handle(Geom_BezierCurve)::DownCast(bezier->Copy());
            piece->Segment(first, last);
            pieces.push_back(piece);
        } else {
            return false;
        }
        Bnd_Box extent;
        for (const Handle(Geom_BezierCurve)& piece : pieces)
            if (!addBezierExtremes(*piece, extent)) return false;
        if (extent.IsVoid()) return false;
        box.Add(extent);
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

}  // namespace nxhost
