#pragma once
// CRawModuleExposureLabel: the 160 x 120 thumbnail of one box of the RAW adjust dialog's exposure
// strip: its exposure with the dialog's values, calculated on the dialog's shared thumbnail buffer
// only while it is pending and at least partly visible, fitted and centred, with a 4-pixel frame
// (dark, selection colour twice, dark) while its box is selected.
#include "CRawModuleLabel.h"

class CRawModuleExposure;

class CRawModuleExposureLabel : public CRawModuleLabel {
    Q_OBJECT
public:
    CRawModuleExposureLabel(CRawModule& dialog, CRawModuleExposure* exposure);

    void Init();
    void Exit();
    // recalc: the values changed, the picture becomes pending; otherwise a finished picture is
    // repainted. A pending, visible picture starts its calculation.
    void Update(bool recalc, const SRawModuleData& data);
    // Nothing for an empty contents rectangle or a selection colour that does not parse.
    void DrawSelectedFrame(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() override;
    void SpecialUpdate(const SRawModuleImageParam&) override {}

private:
    CRawModuleExposure* m_pExposure;
};
