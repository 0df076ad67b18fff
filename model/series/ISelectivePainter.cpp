/*
 * Keeps the installed painter in an atomic pointer, with a constant default object for when there
 * is none, and runs the effect engine on a picture with the painter's record.
 */
#include "ISelectivePainter.h"

#include <atomic>

#include "MP_SPEffects.h"
#include "MP_Status.h"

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

bool ISelectivePainter::ApplyTo(unsigned short* image, int width, int height, unsigned short* original) const
{
    SSePa_Data data = GetData();
    if (!image || !original || width <= 0 || height <= 0 || data.iMaskWidth <= 0 || data.iMaskHeight <= 0) return false;
    // data is a copy, so these pointers do not reach the painter's own record; source and result
    // are the same image.
    data.pusOriginal = original;
    data.pusSource = image;
    data.pusResult = image;
    data.SetImageResolution(width, height);
    data.SetBrush(-1, -1, 0.0f);
    return MP_UI_CalcSPEffects(&data) == MP_SUCCESS;
}
