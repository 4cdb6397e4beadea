/*
 * Looks up deviations in the install folder's CSV tables and turns them into limits in
 * millimetres. readDeviationTable finds the symbol's column in the header line. It then walks the
 * data two lines at a time, an upper line and a lower line whose first item is a size range's
 * upper bound, and takes the first pair whose bound reaches the size. computeFitLimits picks the
 * table and letter case by type and, for a fit, combines the hole and shaft deviations.
 */
#include "drafting/fit/FitTables.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/AsciiCase.hpp"
#include "common/CommaLists.hpp"
#include "common/ConfigStore.hpp"
#include "common/FormattedText.hpp"
#include "common/InstallPaths.hpp"
#include "uf/uf_ui.h"

namespace zentrik {

namespace {
// A size within this distance of a range's upper bound belongs to that range.
constexpr double kBoundTolerance = 1e-5;
}  // namespace

std::string fitTablePathIn(const std::string& installDir, const std::string& fileName) {
    return installDir + kPathSeparator + "configurations" + kPathSeparator + "tolerance_fit" + kPathSeparator + fileName;
}

std::string fitTablePath(const std::string& fileName) {
    std::string installDir;
    getInstallDirPath(installDir);
    return fitTablePathIn(installDir, fileName);
}

void readDeviationTable(const std::string& tableName, const std::string& symbol, double size, double deviations[2]) {
    // Deviations start at 0, so every path that fails leaves zeros rather than the caller's old
    // values.
    deviations[0] = 0;
    deviations[1] = 0;
    const std::optional<std::vector<std::string>> table = readConfigLines(fitTablePath(tableName + ".csv"));
    if (!table) {
        uc1601("Not find the data source, contact administrator!", 1);
        return;
    }
    // Lines are taken one at a time as from the open file: past the last one a line reads empty.
    std::size_t next = 0;
    const auto readLine = [&](std::string& line) {
        line = next < table->size() ? (*table)[next] : std::string();
        // Returns 0 for an existing line and -1 past the end. next advances in both cases, which
        // the end test in the loop relies on.
        return next++ < table->size() ? 0 : -1;
    };
    std::string header;
    readLine(header);
    const int column = findCommaItem(header, symbol);

    std::string upperLine;
    std::string lowerLine;
    while (true) {
        const int upperRead = readLine(upperLine);
        const int lowerRead = readLine(lowerLine);
        std::string boundText;
        getCommaItem(upperLine, 0, boundText);
        const double bound = std::atof(boundText.c_str());
        // Bounds are tried in file order. With bounds 10, 18 and 30, a size of 18 stops at 18
        // because the difference is below 1e-5, so a size on a boundary belongs to the range that
        // ends there.
        if (bound > size || std::fabs(bound - size) < kBoundTolerance) {
            std::string upper;
            std::string lower;
            getCommaItem(upperLine, column, upper);
            getCommaItem(lowerLine, column, lower);
            // A row with no value in the symbol's column shows a message and leaves zeros.
            if (upper.empty() || lower.empty()) {
                uc1601(formatText("尺寸 %f 的偏差值 %s 没有找到!", size, symbol.c_str()).c_str(), 1);
                return;
            }
            deviations[0] = std::atof(upper.c_str());
            deviations[1] = std::atof(lower.c_str());
            return;
        }
        // The loop stops when either read ran past the end or the table is used up. A size above
        // the last bound therefore leaves zeros without any message.
        if (upperRead != 0 || lowerRead != 0 || next >= table->size()) return;
    }
}

void computeFitLimits(int type, double size, const std::string& symbol, double limits[2]) {
    limits[0] = 0;
    limits[1] = 0;
    switch (type) {
        case DMT_TOL_FIT_HOLE_ZONE:
            // Hole symbols are looked up in upper case and shaft symbols in lower case, whatever
            // case was typed.
            readDeviationTable("holeTol", toUpperAscii(symbol), size, limits);
            break;
        case DMT_TOL_FIT_SHAFT_ZONE:
            readDeviationTable("shaftTol", toLowerAscii(symbol), size, limits);
            break;
        case DMT_TOL_FIT_HOLE_BASIS:
        case DMT_TOL_FIT_SHAFT_BASIS: {
            const std::string fit = toUpperAscii(symbol);
            const std::string::size_type slash = fit.find('/');
            // A fit without "/" leaves both limits at 0.
            if (slash == std::string::npos) return;
            double hole[2];
            double shaft[2];
            readDeviationTable("holeTol", fit.substr(0, slash), size, hole);
            readDeviationTable("shaftTol", toLowerAscii(fit.substr(slash + 1)), size, shaft);
            // limits[0] is the hole's upper deviation minus the shaft's lower one, and limits[1]
            // is the hole's lower minus the shaft's upper. For example, hole +25/0 and shaft
            // -9/-25 give 50 and 9, which become 0.050 and 0.009 after the division.
            limits[0] = hole[0] - shaft[1];
            limits[1] = hole[1] - shaft[0];
            break;
        }
        default:
            return;
    }
    // Dividing by 1000 turns the table values into the millimetres the notes show.
    limits[0] /= 1000;
    limits[1] /= 1000;
}

}  // namespace zentrik
