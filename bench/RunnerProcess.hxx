// The runner as a user runs it: a process of its own, its output dropped, timed from spawn to exit;
// runs are summed up by their median.
#pragma once

#include <string>
#include <vector>

namespace zentrik::bench {

struct RunnerRun {
    double seconds;
    double peakMebibytes;
};

// Runs the runner (NXHOST_RUNNER) with these arguments; aborts when it does not exit with 0.
RunnerRun runRunner(const std::vector<std::string>& arguments);

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> values);

}  // namespace zentrik::bench
