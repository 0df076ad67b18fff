/*
 * Holds the installed painter in an atomic pointer without owning it; Get falls back to a constant
 * default object.
 */
#include "ISelectivePainter.h"

#include <atomic>

namespace {
const ISelectivePainter kNone;
std::atomic<ISelectivePainter*> g_painter{nullptr};
}  // namespace

const ISelectivePainter& ISelectivePainter::Get()
{
    const ISelectivePainter* p = g_painter.load();
    return p ? *p : kNone;
}

ISelectivePainter* ISelectivePainter::Set(ISelectivePainter* painter) { return g_painter.exchange(painter); }
