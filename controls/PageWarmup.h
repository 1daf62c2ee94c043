#pragma once

// Fresh memory costs a page fault at its first touch: a few microseconds a
// page on a virtual machine, which for the pages a window needs while it
// starts (the heap the controls grow, the image each window is drawn into)
// adds up to a tenth of start-up. These helpers take those faults ahead of
// time on another thread, so the window thread finds the pages in place.
// None of them changes what the memory holds.

#include <cstddef>

namespace controls {

// Maps the pages of [data, data + size) ready for writing, leaving their
// contents as they are. False where the system can't (Linux before 5.14)
// or the range is not mapped; the pages then fault in at their first use,
// as they would anyway.
bool PopulatePages(const void* data, std::size_t size);

// PopulatePages on a short-lived thread of its own; returns at once. A range
// unmapped meanwhile is skipped.
void PopulatePagesInBackground(const void* data, std::size_t size);

// Takes `bytes` from the heap with every page touched, and frees it again
// for the allocations that follow (on any thread of a process that keeps a
// single heap). From then on, free memory at the top of the heap is given
// back to the system only beyond twice `bytes`.
void PrefaultHeap(std::size_t bytes);

} // namespace controls
