// A large part makes the runner touch tens of megabytes of heap, and on 4 KiB pages every page is a
// fault of its own: a quarter of the time of a press on a part of 10,000 PMI. The heap is grown in
// large steps instead, marked for transparent huge pages, so that it faults once per 2 MiB.
#pragma once

namespace nxhost::runner {

// Only a hint to the kernel: where transparent huge pages are off, or the heap is not glibc's (a
// sanitizer's), nothing changes.
void preferHugeHeapPages();

}  // namespace nxhost::runner
