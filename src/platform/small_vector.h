#pragma once
// A vector that keeps its first N elements inside itself and moves to the heap only beyond
// them. Where a value is written over again and again (a move result every step) the common
// case then touches no memory outside the value. Reads like a std::vector: iteration, size,
// empty, indexing, front and back; grows with push_back and emplace_back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace wh {

template <class T, std::size_t N>
class small_vector {
    static_assert(N > 0, "a small vector keeps at least one element inside");
    static_assert(std::is_nothrow_move_constructible_v<T>, "elements move when the vector grows");

public:
    using value_type = T;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    small_vector() noexcept = default;
    small_vector(std::initializer_list<T> values) { append_copies(values.begin(), values.end()); }
    small_vector(const small_vector& o) { append_copies(o.begin(), o.end()); }
    small_vector(small_vector&& o) noexcept { take(o); }
    ~small_vector() {
        clear();
        release();
    }

    small_vector& operator=(const small_vector& o) {
        if (this != &o) {
            clear();
            append_copies(o.begin(), o.end());
        }
        return *this;
    }
    small_vector& operator=(small_vector&& o) noexcept {
        if (this != &o) {
            clear();
            release();
            take(o);
        }
        return *this;
    }

    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size_; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size_; }
    T* data() noexcept { return on_heap() ? heap_ : inline_data(); }
    const T* data() const noexcept { return on_heap() ? heap_ : inline_data(); }

    size_type size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    size_type capacity() const noexcept { return capacity_; }
    static constexpr size_type inline_capacity() noexcept { return N; }
    // Where the elements lie while they are kept inside, found without reading the vector: to
    // ask the memory for them early.
    const T* inline_begin() const noexcept { return inline_data(); }

    T& operator[](size_type i) { return data()[i]; }
    const T& operator[](size_type i) const { return data()[i]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }

    // Keeps the room it has, on the heap too: a value written over each step allocates once.
    void clear() noexcept {
        std::destroy(begin(), end());
        size_ = 0;
    }
    void reserve(size_type n) {
        if (n > capacity_) grow_to(n);
    }
    template <class... A>
    [[gnu::always_inline]] T& emplace_back(A&&... args) {
        if (size_ == capacity_) [[unlikely]]
            return emplace_back_grown(std::forward<A>(args)...);
        T* at = ::new (static_cast<void*>(data() + size_)) T(make(std::forward<A>(args)...));
        ++size_;
        return *at;
    }
    void push_back(const T& v) { emplace_back(v); }
    void push_back(T&& v) { emplace_back(std::move(v)); }
    void pop_back() noexcept {
        --size_;
        std::destroy_at(data() + size_);
    }

    bool operator==(const small_vector& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

private:
    // A value made from the arguments: an aggregate from its fields in braces, which every
    // compiler takes, where parentheses need the newest.
    template <class... A>
    static T make(A&&... args) {
        if constexpr (std::is_aggregate_v<T>)
            return T{std::forward<A>(args)...};
        else
            return T(std::forward<A>(args)...);
    }

    bool on_heap() const noexcept { return capacity_ > N; }
    T* inline_data() noexcept { return reinterpret_cast<T*>(inline_); }
    const T* inline_data() const noexcept { return reinterpret_cast<const T*>(inline_); }

    template <class... A>
    [[gnu::noinline]] T& emplace_back_grown(A&&... args) {
        // Made first, so that an argument that refers into the vector stays good.
        T made = make(std::forward<A>(args)...);
        grow_to(capacity_ * 2);
        T* at = ::new (static_cast<void*>(data() + size_)) T(std::move(made));
        ++size_;
        return *at;
    }
    template <class It>
    void append_copies(It from, It to) {
        reserve(size_ + size_type(to - from));
        for (; from != to; ++from) {
            ::new (static_cast<void*>(data() + size_)) T(*from);
            ++size_;
        }
    }
    void grow_to(size_type n) {
        T* bigger = static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        std::uninitialized_move(begin(), end(), bigger);
        std::destroy(begin(), end());
        release();
        heap_ = bigger;
        capacity_ = std::uint32_t(n);
    }
    // Gives the heap's room back, if any, and uses the inline room again; holds no elements.
    void release() noexcept {
        if (on_heap()) ::operator delete(heap_, std::align_val_t(alignof(T)));
        capacity_ = N;
    }
    // Takes o's elements (its heap room as it is) and leaves o empty; this holds none before.
    void take(small_vector& o) noexcept {
        if (o.on_heap()) {
            heap_ = o.heap_;
            capacity_ = o.capacity_;
            size_ = o.size_;
            o.capacity_ = N;
            o.size_ = 0;
            return;
        }
        std::uninitialized_move(o.begin(), o.end(), inline_data());
        size_ = o.size_;
        o.clear();
    }

    // Beyond N elements they live on the heap, and the room inside holds where.
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
    union {
        T* heap_;
        alignas(T) std::byte inline_[N * sizeof(T)];
    };
};

}  // namespace wh
