#pragma once
// CRawModuleTopControls: the bar above the RAW adjust dialog's controls holding the 356 x 142
// histogram of the picture the large preview shows.
#include "CSectionFrame.h"
#include "SRawModuleCalcThreadParam.h"

class CRawModuleHistogramm;

class CRawModuleTopControls : public GUI::CSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleTopControls(QWidget* parent);

    void Init();
    void Update() {}
    void UpdateHistogramm(const SRawModuleImageParam& picture);
    CRawModuleHistogramm* Histogramm() const { return m_pHistogramm; }

signals:
    // Part of the dialog's wiring; the bar itself never asks for a refresh.
    void SigUpdate(quint32 uiUpdateFlags);

private:
    CRawModuleHistogramm* m_pHistogramm;
};
