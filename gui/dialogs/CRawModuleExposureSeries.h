#pragma once
// CRawModuleExposureSeries: the RAW adjust dialog's scrolling column of exposure thumbnails, one
// box per real exposure of the open series (synthetic ones left out). The master's box is selected
// at every opening (the first box when the master has none); a left click selects a box and asks
// for the large preview of it (SigUpdate 5). Thumbnails recalculate one at a time and only while
// visible; scrolling with pictures pending asks for a refresh (SigUpdate 4) so that they start.
// With fewer than two boxes the strip stays hidden and calculates nothing.
#include <QScrollArea>
#include <QVarLengthArray>

#include "IRawModulePanels.h"

class CRawModule;
class CRawModuleExposure;
class QVBoxLayout;

class CRawModuleExposureSeries : public QScrollArea, public IRawModuleExposureStrip {
    Q_OBJECT
public:
    CRawModuleExposureSeries(CRawModule& dialog, QWidget* parent);
    ~CRawModuleExposureSeries() override;

    // Rebuilds the boxes from the session's series.
    void Init();
    void Exit();
    void Update(bool recalc, const SRawModuleData& data) override;
    // An index outside the boxes is ignored.
    void SelectExposure(int index);
    void DeselectAll();
    int GetSelectedExposureIdx() const;
    int GetSelectedExposureSourceIdx() const override;
    int GetNumExposures() const { return static_cast<int>(m_vExposures.size()); }
    int GetNumNeedsCalc() const;
    CRawModuleExposure* Exposure(int index) const { return m_vExposures.value(index); }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnExposureClicked(int iIdx);
    void OnSliderValueChanged(int iValue);
    void AdjustScrollAera();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CRawModule& m_Dialog;
    QVBoxLayout* m_pLayout;
    QVarLengthArray<CRawModuleExposure*, 256> m_vExposures;
};
