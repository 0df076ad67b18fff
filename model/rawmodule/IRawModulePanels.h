#pragma once
// What the RAW adjust dialog asks of its control panel and of its exposure strip, which it reaches
// through these interfaces only (the panels are built on the dialog and handed to it).
#include <QColor>

struct SRawModuleData;

class IRawModuleControlPanel {
public:
    virtual ~IRawModuleControlPanel() = default;
    // Refresh; reload true: take every control's value from the dialog's record again.
    virtual void Update(bool reload) = 0;
    // The dialog's record becomes the values each control resets to.
    virtual void SetResetValues() = 0;
    // True: the next refresh of the all-groups view opens the modified groups.
    virtual void SetOpenModifiedGroups(bool open) = 0;
    // The alignment grid over the large preview: on or off, size and opacity 0..1.
    virtual bool IsGridEnabled() const = 0;
    virtual float GridSize() const = 0;
    virtual float GridOpacity() const = 0;
};

class IRawModuleExposureStrip {
public:
    virtual ~IRawModuleExposureStrip() = default;
    // The selected exposure's index in the series; -1 when none is selected.
    virtual int GetSelectedExposureSourceIdx() const = 0;
    // Refresh; recalc true: recalculate every thumbnail with data.
    virtual void Update(bool recalc, const SRawModuleData& data) = 0;
};
