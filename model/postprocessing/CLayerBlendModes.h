#pragma once
// CLayerBlendModes: the content of every blend combo of the operator pages and the layer icon of a stack row.
// The combo holds the engine's 32 blend modes in seven groups divided by six separators (38 entries), so a
// position is not a mode id: entries are found by their id. A row's layer icon index (the preset's
// GetLayerIconIndex) picks icon and state word: 0 plain blend, 1 another blend mode, +2 with a shape area in use,
// above 3 no blend parameter.
#include <QString>
#include <QVector>

class CLayerBlendModes {
public:
    static constexpr int kSeparator = -1;
    struct SEntry {
        int id;              // blend mode id 0..31; kSeparator for a separator
        const char* source;  // translation source text (context HDRPostProcessingDockWidget); null for a separator
    };
    // The 38 entries in combo order.
    static const QVector<SEntry>& Entries();
    // The combo position of a blend mode id; -1 when no entry has it.
    static int PositionOf(int id);

    // Icon name and state word (never translated) of a layer icon index.
    static QString IconName(int index);
    static QString StateWord(int index);
    // The body of a row's tool tip: prefix (the translated "Layer Effekt: ") + state word + two line breaks + the
    // operator's translated tool tip.
    static QString ToolTipText(const QString& prefix, int index, const QString& operatorToolTip);
};
