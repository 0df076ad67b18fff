// Linked into every engine test program: its passes run on a plain-thread pool, without Qt.
#include "ThreadTaskPool.h"

namespace {
const bool kRegistered = (RegisterThreadTaskPool(), true);
}  // namespace
