/*
 * Keeps the checkable actions for weight painting consistent and turns their state into a stroke
 * or a cursor. The actions' own flags are the only state used. ToolToggled leaves at most one of
 * brush, soften, flat and erase checked, with stamp as a modifier for the first three. It has to
 * run after a tool changes, because Stroke and StartPainting take the first checked tool they
 * find.
 */
#include "CPaintTools.h"

#include <QAction>
#include <QCursor>

#include "HDRCursor.h"
#include "HDRImagePreview.h"

// Exactly the given colour stays checked; an object that is none of the colours clears them all.
void CPaintTools::ChooseColour(const QObject* chosen)
{
    for (QAction* a : m_a.colours) a->setChecked(a == chosen);
}

void CPaintTools::ToolToggled(QAction* tool)
{
    if (tool == m_a.erase) {
        // Switching erase off must leave the rest alone, as it also happens when another tool is
        // checked below.
        if (!tool->isChecked()) return;
        for (QAction* a : {m_a.brush, m_a.soften, m_a.flat, m_a.stamp}) a->setChecked(false);
        m_a.stamp->setEnabled(false);
        return;
    }
    if (tool->isChecked()) {
        for (QAction* t : {m_a.brush, m_a.soften, m_a.flat, m_a.erase})
            if (t != tool) t->setChecked(false);
        m_a.stamp->setEnabled(true);
    } else {
        m_a.stamp->setChecked(false);
        m_a.stamp->setEnabled(false);
    }
}

bool CPaintTools::TakeColours(const std::array<bool, 3>& present)
{
    bool anyEnabled = false, anyChecked = false, lostChecked = false;
    for (std::size_t c = 0; c < 3; ++c) {
        QAction* colour = m_a.colours[c];
        if (colour->isChecked() && !present[c]) {
            colour->setChecked(false);
            lostChecked = true;
        }
        colour->setEnabled(present[c]);
        anyEnabled = anyEnabled || present[c];
        anyChecked = anyChecked || colour->isChecked();
    }
    // With colour 0 checked and present {false, true, true}, colour 0 is cleared and colour 1, the
    // first enabled one, is triggered. Unlike setChecked(), trigger() also emits triggered(), so
    // slots connected to that signal run as for a click.
    if (!anyChecked || lostChecked)
        for (QAction* c : m_a.colours)
            if (c->isEnabled()) {
                c->trigger();
                break;
            }
    if (!anyEnabled)
        for (QAction* a : {m_a.brush, m_a.stamp, m_a.soften, m_a.flat, m_a.erase}) {
            a->setChecked(false);
            a->setEnabled(false);
        }
    return anyEnabled;
}

bool CPaintTools::OfferTools()
{
    // With a tool already checked, the enabled states stay as they are.
    if (CheckedTool()) return false;
    for (QAction* a : {m_a.brush, m_a.soften, m_a.flat, m_a.erase}) a->setEnabled(true);
    m_a.stamp->setEnabled(false);
    return true;
}

QAction* CPaintTools::CheckedTool() const
{
    for (QAction* a : {m_a.brush, m_a.soften, m_a.erase, m_a.flat})
        if (a->isChecked()) return a;
    return nullptr;
}

// Without a checked tool *stroke stays untouched; otherwise only its tool and stamp are written.
bool CPaintTools::Stroke(CWeightStroke::SStroke* stroke) const
{
    if (m_a.soften->isChecked())
        stroke->tool = CWeightStroke::eSoften;
    else if (m_a.flat->isChecked())
        stroke->tool = CWeightStroke::eFlat;
    else if (m_a.erase->isChecked())
        stroke->tool = CWeightStroke::eErase;
    else if (m_a.brush->isChecked())
        stroke->tool = CWeightStroke::eBrush;
    else
        return false;
    stroke->stamp = m_a.stamp->isChecked() && stroke->tool != CWeightStroke::eErase;
    return true;
}

std::array<bool, 3> CPaintTools::CheckedColours() const
{
    return {m_a.colours[0]->isChecked(), m_a.colours[1]->isChecked(), m_a.colours[2]->isChecked()};
}

void CPaintTools::StartPainting(HDRImagePreview* view, bool on) const
{
    if (!view) return;
    const bool stamped = m_a.stamp->isChecked();
    const QCursor* cursor = nullptr;
    if (m_a.brush->isChecked())
        cursor = stamped ? &HDRCursor::PaintStamp : &HDRCursor::Paint;
    else if (m_a.soften->isChecked())
        cursor = stamped ? &HDRCursor::SmoothStamp : &HDRCursor::Smooth;
    else if (m_a.flat->isChecked())
        cursor = stamped ? &HDRCursor::ClearStamp : &HDRCursor::Clear;
    else if (m_a.erase->isChecked())
        cursor = &HDRCursor::DeGhost;
    if (!on || !cursor) {
        view->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);
        return;
    }
    const auto level = [this](std::size_t c) { return m_a.colours[c]->isChecked() ? 255u : 0u; };
    // The offsets keep both values above zero when a slider reads 0: the brush value runs from
    // 0.04 at 0 to 4 at 1, the opacity value from 0.1 to 2.
    view->EnablePaintMode(true, *cursor, 4.0f * (0.99f * view->GetBrushSliderValue() + 0.01f),
                          1.9f * view->GetBrushOpacitySliderValue() + 0.1f, level(0), level(1), level(2));
}
