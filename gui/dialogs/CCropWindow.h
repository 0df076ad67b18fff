#pragma once
// CCropWindow: the modal crop window over the current result. Mode eMODE_RESULT crops and captions
// a picture before it is saved; eMODE_EXPOSURE_SERIES crops the whole series and has no caption.
// The user draws a selection (CCropLabel), picks an aspect preset or types a ratio, switches
// composition help lines on and types a caption; Show hands the settings back. Every opening
// starts afresh.
#include <QSize>
#include <vector>

#include "CAspectRatio.h"
#include "CDialog.h"
#include "ICropDialog.h"
#include "SCropData.h"

class CCropLabel;
class CDocumentSession;
class CShortcutHelper;
class IPrompt;
class IResultPicture;
class QAbstractButton;
class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace GUI {
class CComboBox;
}

class CCropWindow : public GUI::CDialog, public ICropDialog {
    Q_OBJECT
public:
    enum EMode { eMODE_RESULT = 0, eMODE_EXPOSURE_SERIES = 1 };
    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr float fGOLDEN_RATIO = 0.381966f;
    static constexpr float fRULE_OF_THIRDS = 0.33333334f;

    // screen: the size of the screen the window opens on; picture: where the result comes from
    // (null: the session's result).
    CCropWindow(CDocumentSession& session, IPrompt& prompt, EMode mode, QWidget* parent, const QSize& screen,
                const IResultPicture* picture = nullptr);
    ~CCropWindow() override;

    SCropResult Show() override;
    void Reset() override;
    void CreateShortcuts(CShortcutHelper* helper);
    // The caption of data over the painter's whole device, without the box (for saved pictures).
    static void DrawText(QPainter& painter, const SCropData& data);
    const SCropData& GetCropData() const { return m_CropData; }
    int HandleSize() const { return m_iHandleSize; }
    EMode Mode() const { return m_eMode; }
    CCropLabel* Label() const { return m_pLabel; }
    GUI::CComboBox* AspectBox() const { return m_pAspectBox; }
    QPushButton* AcceptButton() const { return m_pAcceptButton; }
    QAbstractButton* HelperButton(int id) const;
    QAbstractButton* FlipButton(int axis) const;
    QDoubleSpinBox* RatioField(int index) const { return m_apRatioFields[index]; }
    QLineEdit* CaptionEdit() const { return m_pCaptionEdit; }
    // Redraws the view; flags bit 0 refreshes the controls, bit 1 takes the focus from the ratio fields.
    void Update(quint32 flags);

public slots:
    void OnUpdate(quint32 flags);
    void OnAspectSelected(int index);
    void OnAspectValueChanged(int field);
    void OnAspectReset();
    void OnHelperChanged(int id);
    void OnEnableCenter(bool on);
    void OnHelperFlipX(bool on);
    void OnHelperFlipY(bool on);
    void OnBackgroundChanged(bool on);
    void OnSubTitleChanged(const QString& text);
    void OnSizeChanged(int id);
    void OnPositionChanged(int id);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetUpAspectRatios();
    void ResetTopControls();
    void UpdateTopControls(bool focus);
    void UpdateDialogControls();
    const unsigned short* picture(int* width, int* height) const;

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    const IResultPicture* m_pPicture;
    EMode m_eMode;
    int m_iWidth, m_iHeight, m_iHandleSize;
    SCropData m_CropData;
    std::vector<unsigned int> m_DisplayBuffer;
    CCropLabel* m_pLabel = nullptr;
    QLineEdit* m_pCaptionEdit = nullptr;
    QPushButton* m_pBackgroundButton = nullptr;
    QPushButton* m_pAcceptButton = nullptr;
    QButtonGroup* m_pPositionGroup = nullptr;
    QButtonGroup* m_pSizeGroup = nullptr;
    QWidget* m_pCaptionRow = nullptr;
    CAspectRatio m_AspectRatio;
    QDoubleSpinBox* m_apRatioFields[2] = {nullptr, nullptr};
    QLabel* m_pRatioColon = nullptr;
    QPushButton* m_pResetAspectButton = nullptr;
    QPushButton* m_pCenterButton = nullptr;
    QPushButton* m_apFlipButtons[2] = {nullptr, nullptr};
    QButtonGroup* m_pHelperGroup = nullptr;
    GUI::CComboBox* m_pAspectBox = nullptr;
};
