#include "OutlinePicture.hxx"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "NXOpen/Part.hxx"
#include "geometry/model/ModelSection.hxx"

namespace zentrik::tools {

namespace {
constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int kMargin = 8;
constexpr int kSamplesPerEdge = 48;

using Rgb = std::array<std::uint8_t, 3>;
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{40, 40, 40};
constexpr Rgb kFrame{160, 160, 160};

class Canvas {
public:
    Canvas() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, kWhite) {}

    void plot(int x, int y, const Rgb& color) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels_[static_cast<std::size_t>(y) * kWidth + x] = color;
    }
    void line(int x0, int y0, int x1, int y1, const Rgb& color) {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        for (int error = dx + dy;;) {
            plot(x0, y0, color);
            if (x0 == x1 && y0 == y1) return;
            const int twice = 2 * error;
            if (twice >= dy) error += dy, x0 += sx;
            if (twice <= dx) error += dx, y0 += sy;
        }
    }
    void frame(const Rgb& color) {
        line(0, 0, kWidth - 1, 0, color);
        line(kWidth - 1, 0, kWidth - 1, kHeight - 1, color);
        line(kWidth - 1, kHeight - 1, 0, kHeight - 1, color);
        line(0, kHeight - 1, 0, 0, color);
    }

    // Rows bottom-up, each padded to four bytes, as the format stores them.
    void save(const std::string& path) const {
        const std::uint32_t rowBytes = (kWidth * 3 + 3) & ~3u;
        const std::uint32_t imageBytes = rowBytes * kHeight;
        std::vector<std::uint8_t> file;
        auto put16 = [&](std::uint32_t v) {
            for (int i = 0; i < 2; ++i) file.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        auto put32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        file.push_back('B');
        file.push_back('M');
        put32(54 + imageBytes);
        put32(0);
        put32(54);
        put32(40);
        put32(kWidth);
        put32(kHeight);
        put16(1);
        put16(24);
        put32(0);
        put32(imageBytes);
        put32(2835);
        put32(2835);
        put32(0);
        put32(0);
        for (int y = kHeight - 1; y >= 0; --y) {
            for (int x = 0; x < kWidth; ++x) {
                const Rgb& pixel = pixels_[static_cast<std::size_t>(y) * kWidth + x];
                file.insert(file.end(), {pixel[2], pixel[1], pixel[0]});
            }
            file.resize(file.size() + (rowBytes - kWidth * 3), 0);
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        if (!out) throw std::runtime_error("cannot write " + path);
    }

private:
    std::vector<Rgb> pixels_;
};

struct Point2 {
    double x, y;
};

// Isometric view: X to the lower right, Y to the lower left, Z up.
Point2 project(const gp_Pnt& p) {
    const double c = std::cos(M_PI / 6.0);
    return {(p.X() - p.Y()) * c, (p.X() + p.Y()) * 0.5 - p.Z()};
}
}  // namespace

void writeOutlinePicture(NXOpen::Part& part, const std::string& path) {
    std::vector<std::vector<Point2>> polylines;
    for (const auto& body : nxhost::modelOf(part).bodies()) {
        for (TopExp_Explorer edges(body->shape(), TopAbs_EDGE); edges.More(); edges.Next()) {
            const BRepAdaptor_Curve curve(TopoDS::Edge(edges.Current()));
            std::vector<Point2> polyline;
            for (int i = 0; i <= kSamplesPerEdge; ++i) {
                const double t = curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * i / kSamplesPerEdge;
                polyline.push_back(project(curve.Value(t)));
            }
            polylines.push_back(std::move(polyline));
        }
    }
    if (polylines.empty()) throw std::runtime_error("the part has no edges to draw");
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const auto& polyline : polylines)
        for (const Point2& p : polyline) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    const double scale = std::min((kWidth - 2 * kMargin) / std::max(maxX - minX, 1e-9),
                                  (kHeight - 2 * kMargin) / std::max(maxY - minY, 1e-9));
    const double offsetX = (kWidth - (maxX - minX) * scale) / 2.0;
    const double offsetY = (kHeight - (maxY - minY) * scale) / 2.0;
    auto pixelX = [&](const Point2& p) { return static_cast<int>(std::lround(offsetX + (p.x - minX) * scale)); };
    auto pixelY = [&](const Point2& p) { return static_cast<int>(std::lround(offsetY + (p.y - minY) * scale)); };

    Canvas canvas;
    for (const auto& polyline : polylines)
        for (std::size_t i = 1; i < polyline.size(); ++i)
            canvas.line(pixelX(polyline[i - 1]), pixelY(polyline[i - 1]), pixelX(polyline[i]), pixelY(polyline[i]), kInk);
    canvas.frame(kFrame);
    canvas.save(path);
}

void writeEmptyPicture(const std::string& path) {
    Canvas canvas;
    canvas.frame(kFrame);
    canvas.save(path);
}

}  // namespace zentrik::tools
