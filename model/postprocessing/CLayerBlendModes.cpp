/*
 * Supplies fixed tables for showing blend modes: the combo's entries, and the icon name and state
 * word for a layer icon index. Entries builds its list once and PositionOf searches that same
 * list, so a position always fits the order shown. ToolTipText takes its word from StateWord.
 * Nothing here is translated, and no state changes after the list is built.
 */
#include "CLayerBlendModes.h"

#include <QtGlobal>

// The list is built on the first call and shared by all later ones. QT_TRANSLATE_NOOP only marks a
// text for the translation tools and yields it unchanged, so whoever shows an entry has to
// translate it. The texts are lookup keys: a changed letter loses the translation.
const QVector<CLayerBlendModes::SEntry>& CLayerBlendModes::Entries()
{
    static const QVector<SEntry> kEntries = {
        {0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal")},
        {1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen")},
        {2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln")},
        {4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt")},
        {kSeparator, nullptr},
        {3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren")},
        {5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge")},
        {6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke")},
        {26, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch")},
        {27, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch")},
        {30, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden")},
        {kSeparator, nullptr},
        {7, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz")},
        {8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation")},
        {10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss")},
        {31, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren")},
        {kSeparator, nullptr},
        {9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren")},
        {12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht")},
        {13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht")},
        {18, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht")},
        {19, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht")},
        {20, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt")},
        {kSeparator, nullptr},
        {14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln")},
        {15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten")},
        {16, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln")},
        {17, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten")},
        {kSeparator, nullptr},
        {22, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren")},
        {23, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten")},
        {28, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren")},
        {29, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren")},
        {21, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung")},
        {kSeparator, nullptr},
        {11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division")},
        {24, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix")},
        {25, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division")}};
    return kEntries;
}

// Ids do not follow the combo order: id 4 is at position 3, and id 3 at position 5, behind the
// first separator.
int CLayerBlendModes::PositionOf(int id)
{
    // All separators share this id; without the test, -1 would return 4, the position of the first
    // separator.
    if (id == kSeparator) return -1;
    const QVector<SEntry>& entries = Entries();
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].id == id) return i;
    return -1;
}

// The icon tells all four states apart. A negative index or one above 3 takes the default branch,
// so a name always comes back.
QString CLayerBlendModes::IconName(int index)
{
    switch (index) {
    case 0: return QStringLiteral("Layer_00_normal");
    case 1: return QStringLiteral("Layer_01_lighten");
    case 2: return QStringLiteral("Layer_00_normal+selective");
    case 3: return QStringLiteral("Layer_01_lighten+selective");
    default: return QStringLiteral("Layer_xx_impossible");
    }
}

// The word ignores the shape area that the icon shows: 0 and 2 give the same word, as do 1 and 3.
QString CLayerBlendModes::StateWord(int index)
{
    if (index == 0 || index == 2) return QStringLiteral("normal");
    if (index == 1 || index == 3) return QStringLiteral("aktiv");
    return QStringLiteral("nicht verfügbar");
}

// The parts are joined as they are, so prefix must bring its own trailing space and
// operatorToolTip must already be rich text. Index 3 with the prefix "Layer Effekt: " starts the
// text with "Layer Effekt: aktiv".
QString CLayerBlendModes::ToolTipText(const QString& prefix, int index, const QString& operatorToolTip)
{
    return prefix + StateWord(index) + "<br/><br/>" + operatorToolTip;
}
