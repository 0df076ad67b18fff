#pragma once
// CHDRAlgorithmPanel and CFusionProfilePanel: the post-processing dock's copies of the merge-operator dock's
// fusion choices, so the merge can be changed without leaving post-processing. "HDR Algorithmen": the fusion
// kind (discrete or integral), the fusion metric (shown for the integral fusion) and the merge operator;
// "HDR-Fusions Profile": the saved fusion profiles, shown while at least one exists. The merge-operator dock
// owns every value: a change here is written into it without its signals, then the merge is prepared and run
// again through the panel's requests, in the order each slot gives. The merge-operator dock writes its own
// changes back through the dock's fusion mirror. Without a merge-operator dock every slot does nothing.
#include "CPanelSection.h"

class HDROperatorDockWidget;
class QLabel;
class QPushButton;
namespace GUI {
class CComboBox;
}

// What a change of the merge asks of the windows, emitted in this order by the slots below.
class CMergeChangeRequests : public CPanelSection {
    Q_OBJECT
public:
    using CPanelSection::CPanelSection;

signals:
    // The preset previews stop before the merge changes.
    void previewsStopRequested();
    // The series' change snapshot, then the series takes the merge-operator dock's operator and settings.
    void mergePreparationRequested();
    // The manual weight maps: recomputed (full) or erased, without a merge.
    void deGhostRequested(bool full);
    // The merge again, the post-processing, then the preset previews started again.
    void mergeRerunRequested();
};

class CHDRAlgorithmPanel : public CMergeChangeRequests {
    Q_OBJECT
public:
    explicit CHDRAlgorithmPanel(QWidget* parent);

    // Copies the merge-operator dock's tool tips, metric entries and operator list (null: stays empty).
    void Attach(HDROperatorDockWidget* dock);

    // The merge-operator dock's fusion kind and metric, mirrored without this panel's signals.
    void SetFusionState(bool integral);
    void SetMetricIndex(int index);
    // The merge-operator dock's current operator, without this panel's signals (each time the dock shows).
    void ShowCurrentOperator();
    void SetAlgorithmIndexSilently(int row);

    QPushButton* DiscreteButton() const { return m_pHDRFusionDiscreteButton; }
    QPushButton* IntegralButton() const { return m_pHDRFusionIntegralButton; }
    QLabel* MetricLabel() const { return m_pHDRFusionMetricLabel; }
    GUI::CComboBox* MetricComboBox() const { return m_pHDRFusionMetricComboBox; }
    QPushButton* MetricBrowserButton() const { return m_pHDRFusionMetricBrowserButton; }
    GUI::CComboBox* AlgorithmComboBox() const { return m_pHDRAlgorithmComboBox; }

public slots:
    void HDRAlgorithmComboBoxIndexChanged(int index);
    void hdrFusionMetricComboBoxIndexChanged(int index);
    void hdrFusionButtonClicked();

private:
    HDROperatorDockWidget* m_pDock = nullptr;
    QPushButton* m_pHDRFusionDiscreteButton = nullptr;
    QPushButton* m_pHDRFusionIntegralButton = nullptr;
    QLabel* m_pHDRFusionMetricLabel = nullptr;
    GUI::CComboBox* m_pHDRFusionMetricComboBox = nullptr;
    QPushButton* m_pHDRFusionMetricBrowserButton = nullptr;
    QLabel* m_pHDRAlgorithmLabel = nullptr;
    GUI::CComboBox* m_pHDRAlgorithmComboBox = nullptr;
};

class CFusionProfilePanel : public CMergeChangeRequests {
    Q_OBJECT
public:
    explicit CFusionProfilePanel(QWidget* parent);

    void Attach(HDROperatorDockWidget* dock);
    // The merge-operator dock's profile entries again; the group shows while a profile exists.
    void FillFusionProfileComboBox();
    void FusionProfileSetVisibility();
    void FusionProfileComboBoxSetToIndexZero();
    // The merge-operator dock's profile entry, without this panel's signals.
    void SetProfileIndex(int index);

    GUI::CComboBox* ProfileComboBox() const { return m_pFusionProfileComboBox; }

signals:
    // A loaded profile chose this operator row: the algorithm combo follows without its signals.
    void profileOperatorChosen(int row);

public slots:
    void fusionProfileComboBoxIndexChanged(int index);

private:
    HDROperatorDockWidget* m_pDock = nullptr;
    GUI::CComboBox* m_pFusionProfileComboBox = nullptr;
    int m_iShownIndex = 0;  // the entry before the current change
};
