#pragma once
// CRawModuleExposure: one box of the RAW adjust dialog's exposure strip: the thumbnail, the
// "Masterbild" caption under the master's picture and the file name as title, shortened in the
// middle to the box's width (the full name in the tool tip). A left press reports SigClicked.
#include <QGroupBox>

#include "SRawModuleData.h"

class CRawModule;
class CRawModuleExposureLabel;
class QLabel;

class CRawModuleExposure : public QGroupBox {
    Q_OBJECT
public:
    static constexpr unsigned int kNoSource = 0xFFFFFFFFu;

    CRawModuleExposure(CRawModule& dialog, QWidget* strip);

    void Init();
    void Exit();
    void SetMaster(bool master) { m_bMaster = master; }
    void SetSourceIdx(unsigned int index) { m_uiSourceIdx = index; }
    void Select(bool selected) { m_bSelected = selected; }
    bool NeedsCalc() const;
    void Update(bool recalc, const SRawModuleData& data);
    // Title and tool tip from the exposure's file name; nothing while the source names no exposure.
    void UpdateTitle();

    bool m_bSelected = false;
    bool m_bMaster = false;
    unsigned int m_uiSourceIdx = kNoSource;
    CRawModuleExposureLabel* m_pLabel;
    QLabel* m_pMasterLabel;

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CRawModule& m_Dialog;
};
