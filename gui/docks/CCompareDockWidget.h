#pragma once
// CCompareDockWidget: the compare dock. Two stages of the open document in one picture, split by a
// movable divider: in the merge view the master exposure (left) against the merged result, in the
// post-processing view the merged result (left) against the post-processed one. Four orientation
// buttons, a flip button, and luminance marking with three modes over a threshold bar. A hidden
// dock renders nothing; showing it renders.
#include <QDockWidget>
#include <array>

#include "CCompareLabel.h"

class CDocumentSession;
class CLuminanceLabel;
class IPrompt;
class QButtonGroup;
class QPushButton;
class QVBoxLayout;

class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    // Pictures from the session, refreshed whenever what it shows changes; gamma flags from the options.
    CCompareDockWidget(CDocumentSession& session, IPrompt& prompt, QWidget* parent);
    // Pictures from source (tests and other hosts).
    CCompareDockWidget(CompareSource source, QWidget* parent);

    // For every new project: divider vertical in the middle, marking off, not flipped, bar reset.
    void Reset();
    // Renders when visible; false (and no work) when hidden.
    bool Refresh();
    // Refresh calls so far, visible or not.
    int RefreshRequests() const { return m_iRefreshRequests; }
    void SetDefaultSizing(bool adjust);

    CCompareLabel* CompareLabel() const { return m_pCompareLabel; }
    CLuminanceLabel* LuminanceLabel() const { return m_pLuminanceLabel; }
    QPushButton* OrientationButton(int i) const { return m_pOrientationButtons[i]; }
    QPushButton* FlipButton() const { return m_pFlipButton; }
    QPushButton* LuminanceToggleButton() const { return m_pLuminanceToggleButton; }
    QPushButton* LuminanceModeButton() const { return m_pLuminanceModeButton; }
    unsigned LuminanceModeIndex() const { return m_uiLuminanceModeIdx; }

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void SetFixedSize();
    void SetDynamicSize();
    void EnableControls();
    void Update();
    void UpdateTitle();
    void SetOrientationModeIcon();
    void SetLuminanceModeIcon();
    void CreateUpperControls(QVBoxLayout* layout);
    void CreateImage(QVBoxLayout* layout);
    void CreateLowerControls(QVBoxLayout* layout);
    QPushButton* button(const char* tooltip, bool checkable);

    CompareSource m_source;
    QString m_strTitle;
    bool m_bFlipSide = false;
    bool m_bLuminanceEnabled = false;
    unsigned m_uiLuminanceModeIdx = 0;
    int m_iRefreshRequests = 0;
    CCompareLabel* m_pCompareLabel = nullptr;
    std::array<QPushButton*, 4> m_pOrientationButtons{};
    QButtonGroup* m_pOrientationButtonGroup = nullptr;
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pLuminanceToggleButton = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceLabel = nullptr;
};
