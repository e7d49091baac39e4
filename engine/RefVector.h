/*
 * Pairs one retain with each pointer stored and one release with each pointer taken out, so an
 * object stored twice holds two references. Null is dropped on the way in, which leaves null free
 * to mean "no element" in at, front and back. Removal takes the pointer out before releasing it,
 * because the release may run a destructor that comes back to this container.
 */
#pragma once
// A vector of reference-counted objects that holds a reference to each element it contains.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace eng {

template <class T>
class RefVector {
 public:
  using iterator = typename std::vector<T*>::const_iterator;

  RefVector() = default;
  RefVector(std::initializer_list<T*> items) {
    for (T* item : items) pushBack(item);
  }
  RefVector(const RefVector& o) : items_(o.items_) { retainAll(); }
  // Takes over the pointers with their references, so no count changes.
  RefVector(RefVector&& o) noexcept : items_(std::move(o.items_)) { o.items_.clear(); }
  RefVector& operator=(const RefVector& o) {
    if (this != &o) {
      // The copy retains the new items before the old ones are released at the end of this block,
      // so an object held by both vectors can't drop to zero in between.
      RefVector copy(o);
      swap(copy);
    }
    return *this;
  }
  RefVector& operator=(RefVector&& o) noexcept {
    if (this != &o) {
      clear();
      items_.swap(o.items_);
    }
    return *this;
  }
  ~RefVector() { clear(); }

  void pushBack(T* item) {
    if (!item) return;
    item->retain();
    items_.push_back(item);
  }
  void insert(size_t index, T* item) {
    if (!item) return;
    item->retain();
    // An index past the end appends: 10 in a vector of 3 becomes 3.
    items_.insert(items_.begin() + static_cast<long>(std::min(index, items_.size())), item);
  }
  // Removes the first occurrence.
  void eraseObject(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->release();
  }
  void erase(size_t index) {
    if (index >= items_.size()) return;
    T* item = items_[index];
    items_.erase(items_.begin() + static_cast<long>(index));
    item->release();
  }
  void popBack() {
    if (items_.empty()) return;
    T* item = items_.back();
    items_.pop_back();
    item->release();
  }
  void clear() {
    // Emptied first, so a destructor run by these releases finds no pointers that were already
    // released.
    std::vector<T*> old;
    old.swap(items_);
    for (T* item : old) item->release();
  }
  void swap(RefVector& o) noexcept { items_.swap(o.items_); }

  T* at(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
  T* front() const { return items_.empty() ? nullptr : items_.front(); }
  T* back() const { return items_.empty() ? nullptr : items_.back(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  bool contains(T* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
  long getIndex(T* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
  }
  const std::vector<T*>& data() const { return items_; }
  iterator begin() const { return items_.begin(); }
  iterator end() const { return items_.end(); }

 private:
  void retainAll() {
    for (T* item : items_) item->retain();
  }
  std::vector<T*> items_;
};

}  // namespace eng
