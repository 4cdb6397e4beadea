#include "geometry/model/BodyMeasures.hxx"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace nxhost {

void workOutMeasures(const Owned<BodyObject>& bodies) {
    const std::size_t workers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), bodies.size());
    if (workers < 2) return;
    std::atomic<std::size_t> next{0};
    const auto measureTheNext = [&] {
        for (std::size_t i = next++; i < bodies.size(); i = next++) {
            try {
                bodies[i]->measures();
            } catch (...) {
                // Left unmeasured: read on the caller's thread, the failure is met there.
            }
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    try {
        for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(measureTheNext);
    } catch (const std::system_error&) {
        // No thread to be had: the threads started and this one share the bodies.
    }
    measureTheNext();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace nxhost
