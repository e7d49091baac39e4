/*
 * Moves the reference count up and down and deletes the object when release takes it to zero;
 * autorelease leaves the count unchanged.
 */
#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace eng {

Ref::~Ref() = default;

void Ref::retain() { ++refCount_; }

void Ref::release() {
  if (refCount_ == 0) {
    log("Ref: release of an object that has no reference left");
    return;
  }
  if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::current().addObject(this);
  return this;
}

}  // namespace eng
