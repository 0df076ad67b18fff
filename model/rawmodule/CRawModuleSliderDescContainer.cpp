/*
 * Turns the static rows of the included table into descriptors, in row order. Texts are looked up
 * when the constructor runs, so a built table keeps the language installed at that time.
 */
#include "CRawModuleSliderDescContainer.h"

#include <QCoreApplication>

namespace {

struct SSliderRow {
    SRawModuleData::EValueFloat value;
    int group, minSide, min, max, defaultPosition, spacing;
    const char* label;
    const char* left;
    const char* right;
    const char* unit;
    int stops;  // index into kStopLists
    const char* toolTip;
};

// Marks a text for extraction and leaves the literal as it is; the lookup follows in translated().
#define SLIDER_TEXT(text) QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", text)
#include "CRawModuleSliderRows.inc"
#undef SLIDER_TEXT

QString translated(const char* text) { return QCoreApplication::translate("CRawModuleSliderDescContainer", text); }

}  // namespace

CRawModuleSliderDescContainer::CRawModuleSliderDescContainer()
{
    for (const SSliderRow& r : kSliderRows) {
        const SRawModuleValueDesc<SRawModuleData::EValueFloat> value(r.value, r.group, r.minSide);
        // Units are decoded as UTF-8 and may hold non-ASCII characters; stop lists are read as
        // Latin-1.
        Add(SRawModuleSliderDesc(value, r.min, r.max, r.defaultPosition, r.spacing, translated(r.label),
                                 translated(r.left), translated(r.right), QString::fromUtf8(r.unit),
                                 QString::fromLatin1(kStopLists[r.stops]), translated(r.toolTip)),
            true);
    }
}
