#pragma once
// Large runs of memory backed by huge pages where the system gives them. A step that reads a
// few lines of each of many thousand objects, blocks or cells strewn over tens of megabytes
// spends much of its time translating addresses when each 4 KiB page takes an entry of its
// own: a 2 MiB page covers what 512 of them do.

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace wh::engine {

inline constexpr std::size_t huge_page_bytes = std::size_t(2) << 20;

// Asks the system to back [memory, memory + bytes) with huge pages: a hint, refused is fine.
inline void advise_huge_pages(void* memory, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    (void)madvise(memory, bytes, MADV_HUGEPAGE);
#else
    (void)memory;
    (void)bytes;
#endif
}

// At least `bytes` of memory aligned to `align` (a power of two, at most a huge page), on huge
// pages when the run takes one or more; freed with std::free. Throws bad_alloc when there is none.
inline void* allocate_run(std::size_t bytes, std::size_t align = alignof(std::max_align_t)) {
    const bool huge = bytes >= huge_page_bytes;
    if (huge) align = huge_page_bytes;
    if (bytes > std::numeric_limits<std::size_t>::max() - align) throw std::bad_alloc();
    bytes = (bytes + align - 1) / align * align;  // aligned_alloc takes whole alignments
    void* memory = std::aligned_alloc(align, bytes == 0 ? align : bytes);
    if (!memory) throw std::bad_alloc();
    if (huge) advise_huge_pages(memory, bytes);
    return memory;
}

// For the containers that hold the largest runs of per-object data: runs of a huge page or
// more lie on huge pages, smaller ones come from the heap as usual.
template <class T>
struct huge_page_allocator {
    using value_type = T;
    huge_page_allocator() = default;
    template <class U>
    huge_page_allocator(const huge_page_allocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(allocate_run(
            n * sizeof(T), alignof(T) > alignof(std::max_align_t) ? alignof(T) : alignof(std::max_align_t)));
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    template <class U>
    bool operator==(const huge_page_allocator<U>&) const {
        return true;
    }
};

}  // namespace wh::engine
