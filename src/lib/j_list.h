// A growable list whose count can be set directly and whose elements are updated in place.
// Bad counts and ranges throw and leave it unchanged.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lumbrel::inline QuilDev {

// The vector's size is the capacity, and size_ says how many leading slots are in use. Spare slots
// hold real objects, so T needs a default constructor. Growing may move the storage, which
// invalidates pointers and references to elements.
template <class T>
class JList {
public:
    static constexpr int DefaultCapacity = 4;

    JList() = default;
    explicit JList(int capacity) { setCapacity(capacity); }

    int capacity() const { return static_cast<int>(items_.size()); }
    void setCapacity(int capacity) {
        // As size_ is never negative, this also refuses negative capacities.
        if (capacity < size_) throw std::out_of_range("JList: the capacity is below the count");
        items_.resize(capacity);
        items_.shrink_to_fit();
    }

    void EnsureCapacity(int min) {
        if (capacity() >= min) return;
        // Compares with half the limit first, so that the doubling cannot overflow an int. From a
        // capacity of 4, a need of 5 gives 8 and a need of 20 gives 20.
        const int doubled = capacity() > kMaxCapacity / 2 ? kMaxCapacity : capacity() * 2;
        setCapacity(std::max(items_.empty() ? DefaultCapacity : doubled, min));
    }

    int count() const { return size_; }
    void setCount(int count) {
        if (count < 0) throw std::out_of_range("JList: a negative count");
        if (count < size_) {
            RemoveRange(count, size_ - count);
        } else {
            AddDefault(count - size_);
        }
    }

    // Checked against the capacity, not the count.
    T& operator[](int index) { return items_.at(index); }
    const T& operator[](int index) const { return items_.at(index); }

    // Taken by value, so adding an element of this same list survives the reallocation.
    void Add(T item) {
        EnsureCapacity(size_ + 1);
        items_[size_++] = std::move(item);
    }

    void AddDefault(int count) {
        EnsureCapacity(size_ + count);
        // Spare slots can be written through operator[], so each is reset before it counts as an
        // element.
        for (int i = 0; i < count; ++i) items_[size_++] = T{};
    }

    void RemoveRange(int index, int count) {
        if (index < 0 || count < 0) throw std::out_of_range("JList: a negative index or count");
        // Subtracting avoids the overflow that index + count could cause.
        if (count > size_ - index) throw std::invalid_argument("JList: the range ends past the count");
        if (count == 0) return;
        // Closes the gap, then resets the vacated slots so that they release what they held. With
        // five elements, RemoveRange(1, 2) moves 3 and 4 to 1 and 2, then clears slots 3 and 4.
        for (T* freed = std::move(begin() + index + count, end(), begin() + index); freed != end(); ++freed) {
            *freed = T{};
        }
        size_ -= count;
    }

    T* begin() { return items_.data(); }
    T* end() { return items_.data() + size_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }

private:
    static constexpr int kMaxCapacity = 0x7FEFFFFF;

    std::vector<T> items_;
    int size_ = 0;
};

}  // namespace lumbrel::inline QuilDev
