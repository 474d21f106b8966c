// Freed blocks of one size kept for the next object of that size, per thread: a
// recalculation frees and makes hundreds of value and code arrays, and each block
// of their size that malloc hands out first sweeps its whole list of small freed
// blocks. CachedAllocator hands such blocks to std::allocate_shared.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

template <size_t Size>
class BlockCache {
public:
    // Enough for the compositions of a large document's pass.
    static constexpr size_t Kept = 2048;

    static void *Take()
    {
        if (!gone_) {
            Blocks &blocks = kept();
            if (!blocks.items.empty()) {
                void *block = blocks.items.back();
                blocks.items.pop_back();
                return block;
            }
        }
        return ::operator new(Size);
    }

    static void Give(void *block)
    {
        if (!gone_) {
            Blocks &blocks = kept();
            if (blocks.items.size() < Kept) {
                try {
                    blocks.items.reserve(Kept);
                } catch (const std::bad_alloc &) {
                    ::operator delete(block);
                    return;
                }
                blocks.items.push_back(block);
                return;
            }
        }
        ::operator delete(block);
    }

private:
    struct Blocks {
        std::vector<void *> items;
        ~Blocks()
        {
            // Objects that outlive the thread's cache (statics at exit) free
            // their blocks straight away.
            gone_ = true;
            for (void *block : items)
                ::operator delete(block);
        }
    };

    static Blocks &kept()
    {
        thread_local Blocks blocks;
        return blocks;
    }

    static inline thread_local bool gone_ = false;
};

template <class T>
struct CachedAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    CachedAllocator() = default;
    template <class U>
    CachedAllocator(const CachedAllocator<U> &) noexcept
    {
    }

    T *allocate(size_t n)
    {
        if (n != 1)
            return static_cast<T *>(::operator new(n * sizeof(T)));
        return static_cast<T *>(BlockCache<sizeof(T)>::Take());
    }
    void deallocate(T *p, size_t n) noexcept
    {
        if (n != 1)
            ::operator delete(p);
        else
            BlockCache<sizeof(T)>::Give(p);
    }

    template <class U>
    bool operator==(const CachedAllocator<U> &) const noexcept
    {
        return true;
    }
};
