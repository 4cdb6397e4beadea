#include "HugeHeapPages.hxx"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace nxhost::runner {

namespace {
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Heap the kernel is asked to back by huge pages: more than the largest parts the runner is used
// on need. Untouched, it costs address space only.
constexpr std::size_t kHeapStep = std::size_t{256} << 20;
// glibc's first threshold for blocks mapped apart from the heap.
constexpr int kDefaultMmapThreshold = 128 * 1024;
}  // namespace

void preferHugeHeapPages() {
    // The next growth of the heap takes the whole step, and memory freed at its top is kept.
    if (mallopt(M_TOP_PAD, static_cast<int>(kHeapStep)) == 0) return;
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapStep));
    // Grown now, by a block larger than the free room at the heap's top; a block that large would
    // be mapped apart from the heap, so the threshold for that is raised while it is taken.
    const std::size_t room = mallinfo2().keepcost;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapStep));
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Volatile, for the compiler not to leave out a block that is freed unused.
    void* volatile grown = std::malloc(room + 1);
    std::free(grown);
    mallopt(M_MMAP_THRESHOLD, kDefaultMmapThreshold);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
    if (after > first) madvise(reinterpret_cast<void*>(first), after - first, MADV_HUGEPAGE);
}

}  // namespace nxhost::runner
