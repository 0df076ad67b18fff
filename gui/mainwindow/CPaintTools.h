#pragma once
// CPaintTools: the rules between the weight-painting tool bar's tools and colours. Brush, soften and
// flat exclude each other and carry the stamp; erase excludes them all and the stamp; one weight
// colour is chosen at a time, and only colours with an exposure can be. It also turns the checked
// tool into a stroke and switches the image view's painting on with the tool's cursor, the brush
// sliders' factors and the chosen colour. The actions are the window's; this only reads and sets
// their states.
#include <array>

#include "CWeightStroke.h"

class HDRImagePreview;
class QAction;
class QObject;

class CPaintTools {
public:
    struct SActions {
        std::array<QAction*, 3> colours{};  // red, green, blue
        QAction* brush = nullptr;
        QAction* soften = nullptr;
        QAction* flat = nullptr;
        QAction* erase = nullptr;
        QAction* stamp = nullptr;
    };

    explicit CPaintTools(const SActions& actions) : m_a(actions) {}

    // The chosen colour's action stays checked, the others are unchecked.
    void ChooseColour(const QObject* chosen);
    // A tool's action was toggled: the other tools and the stamp follow the rules above.
    void ToolToggled(QAction* tool);
    // The colours with an exposure (red, green, blue) are enabled, the others unchecked; when none
    // is checked or a checked one was lost, the first enabled one is triggered. Without any colour
    // the tools are unchecked and disabled. Returns whether any colour is enabled.
    bool TakeColours(const std::array<bool, 3>& present);
    // With colours but no tool checked: every tool is offered, the stamp not yet.
    bool OfferTools();
    // The checked tool's action; null when none is checked (brush, soften, erase, flat in that order).
    QAction* CheckedTool() const;
    // The stroke of the checked tool (tool and stamp); false when none is checked.
    bool Stroke(CWeightStroke::SStroke* stroke) const;
    std::array<bool, 3> CheckedColours() const;
    // Painting in the view: on with the checked tool's cursor, the size factor 4 (0.99 s + 0.01) and
    // opacity factor 1.9 o + 0.1 of the view's brush sliders and the checked colours at 255; off
    // when on is not set or no tool is checked.
    void StartPainting(HDRImagePreview* view, bool on) const;

private:
    SActions m_a;
};
