#pragma once
// Intrusive reference counting. An object starts with one reference, owned by whoever created it;
// autorelease() hands that reference to the pool, which drops it at the end of the frame.

namespace eng {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  // Deletes the object when the last reference goes.
  void release();
  Ref* autorelease();
  unsigned getReferenceCount() const { return refCount_; }

 protected:
  Ref() = default;

 private:
  unsigned refCount_ = 1;
};

}  // namespace eng
