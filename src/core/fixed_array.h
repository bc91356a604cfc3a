// fixed_array: an owning array whose size is fixed when it is assigned, one pointer wide. The
// size sits in front of the elements in one heap block, and an empty array has no block at
// all. For results kept by the million, most of whose lists are empty or short: a std::vector
// costs 24 bytes even when empty, and its capacity is never used once the list is made.
// Move-only, read like a const std::vector.
// Tested by tests/fixed_array_test.cpp.
#ifndef DEKOMPVIZ_CORE_FIXED_ARRAY_H_
#define DEKOMPVIZ_CORE_FIXED_ARRAY_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace dekompviz {

template <typename T>
class FixedArray {
 public:
  using value_type = T;
  using size_type = size_t;
  using const_iterator = const T*;
  using iterator = const_iterator;

  FixedArray() = default;
  template <typename It>
  FixedArray(It first, It last) {
    assign(first, last);
  }
  explicit FixedArray(std::vector<T>&& items) {
    assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  }
  FixedArray(const FixedArray&) = delete;
  FixedArray& operator=(const FixedArray&) = delete;
  FixedArray(FixedArray&& o) noexcept : block_(std::exchange(o.block_, nullptr)) {}
  FixedArray& operator=(FixedArray&& o) noexcept {
    if (this != &o) {
      release();
      block_ = std::exchange(o.block_, nullptr);
    }
    return *this;
  }
  ~FixedArray() { release(); }

  // Replaces the elements with those of [first, last): one allocation, none when empty.
  template <typename It>
  void assign(It first, It last) {
    release();
    const auto n = static_cast<size_t>(std::distance(first, last));
    if (n == 0) return;
    if (n > (SIZE_MAX - kFirst) / sizeof(T)) throw std::bad_alloc();
    std::byte* block = static_cast<std::byte*>(::operator new(kFirst + n * sizeof(T)));
    T* items = reinterpret_cast<T*>(block + kFirst);
    size_t made = 0;
    try {
      for (; first != last; ++first, ++made) ::new (items + made) T(*first);
    } catch (...) {
      std::destroy_n(items, made);
      ::operator delete(block);
      throw;
    }
    ::new (block) size_t(n);
    block_ = block;
  }

  size_t size() const {
    return block_ == nullptr ? 0 : *std::launder(reinterpret_cast<const size_t*>(block_));
  }
  bool empty() const { return block_ == nullptr; }
  const T* begin() const { return block_ == nullptr ? nullptr : data(); }
  const T* end() const { return block_ == nullptr ? nullptr : data() + size(); }
  const T& operator[](size_t i) const { return data()[i]; }
  const T& front() const { return data()[0]; }
  const T& back() const { return data()[size() - 1]; }

  friend bool operator==(const FixedArray& a, const FixedArray& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const FixedArray& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // The elements start after the size, at their own alignment.
  static constexpr size_t kFirst = (sizeof(size_t) + alignof(T) - 1) / alignof(T) * alignof(T);
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

  const T* data() const { return std::launder(reinterpret_cast<const T*>(block_ + kFirst)); }
  void release() {
    if (block_ == nullptr) return;
    std::destroy_n(std::launder(reinterpret_cast<T*>(block_ + kFirst)), size());
    ::operator delete(block_);
    block_ = nullptr;
  }

  std::byte* block_ = nullptr;
};

}  // namespace dekompviz

#endif  // DEKOMPVIZ_CORE_FIXED_ARRAY_H_
