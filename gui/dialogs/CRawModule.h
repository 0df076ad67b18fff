#pragma once
// CRawModule: the RAW adjust dialog. It owns the edited value record and the value container, the
// one preview calculation runner and the preview buffers, builds and wires its panels (exposure
// strip left; profile row and large preview in the middle; options, histogram, category selector
// and control panel right; "Unbearbeitet", "Anwenden" and "Schließen" below), routes every refresh
// through one slot that takes update flags, and blocks the user's input to the whole program while
// a preview is being calculated or a colour is being picked.
//
// Show runs it once for the open series: the value activity with its six log lines, every panel's
// Init, the modal run (whose show selects the camera's automatic profile), on "Anwenden" the
// hand-over of the values to the target, and the preview's and strip's Exit. A close by the program
// (CloseControlled) first waits for a running preview calculation, so that the series it reads may
// be replaced as soon as the call returns.
//
// Update flags (a 32-bit set; other bits are ignored): 1 recalculate the large preview, 2
// recalculate every thumbnail of the exposure strip, 4 reload the control panel from the record;
// 0 only repaints.
//
// Blocking: DisableControls installs the dialog as the application's event filter and shows the
// forbidden cursor. Mouse presses, releases and moves reach only the abort receiver (a press
// elsewhere emits SigAbort and is swallowed); double clicks, keys, focus, wheel, tool tips and hover
// are swallowed; every other event (paint, resize, timers, close) passes, and closing is refused
// while blocked. Only events addressed to widgets are filtered: a window forwards its input to
// the widget under the mouse or with the focus, where the filter sees it.
#include <QObject>
#include <QSize>
#include <memory>

#include "CDialog.h"
#include "CGrowingBuffer.h"
#include "CRawModuleCalcRunner.h"
#include "SRawModuleData.h"

class CDocumentSession;
class CRawModuleControls;
class CRawModuleExposureSeries;
class CRawModuleImage;
class CRawModuleOptions;
class CRawModuleProfileControls;
class CRawModuleSelector;
class CRawModuleTopControls;
class CRawModuleValueContainer;
class CShortcutHelper;
class IPrompt;
class IRawAdjustTarget;
class IRawModuleControlPanel;
class IRawModuleExposureStrip;
class QBoxLayout;
class QPushButton;

class CRawModule : public GUI::CDialog {
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.9f;

    // screen: the size of the screen the dialog opens on (the dialog takes 0.9 of it).
    CRawModule(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen);
    ~CRawModule() override;

    // Blocks the user's input (see the file comment) with receiver (may be null) told of an abort
    // through its slot OnAbort(); false, changing nothing, while input is already blocked.
    bool DisableControls(QObject* receiver);
    void EnableControls();
    bool ControlsDisabled() const { return m_bControlsDisabled; }
    QObject* AbortReceiver() const { return m_pAbortReceiver; }

    // Runs the dialog for the open series (nothing without one or with no exposure) and hands the
    // values to the target when "Anwenden" closed it.
    void Show();
    // Waits for a running preview calculation, ends the pipette, then closes as the base does.
    void CloseControlled() override;
    // The one the accepted values go to; null: nobody.
    void SetTarget(IRawAdjustTarget* target) { m_pTarget = target; }

    // Refreshes the panels by the update flags.
    void Update(quint32 uiUpdateFlags);
    // The profile row's buttons; "Unbearbeitet" and "Anwenden" while the record differs from the
    // defaults.
    void UpdateControls();
    // The large preview's "zoomIn" and "zoomOut" in the category "RawModule"; nothing without a helper.
    void CreateShortcuts(CShortcutHelper* helper);

    // The panels the refresh reaches: the dialog's own unless others were put in their place.
    void SetControlPanel(IRawModuleControlPanel* panel) { m_pControls = panel; }
    void SetExposureStrip(IRawModuleExposureStrip* strip) { m_pExposureStrip = strip; }
    IRawModuleControlPanel* ControlPanel() const { return m_pControls; }
    // The dialog's own panels and buttons.
    CRawModuleControls* Controls() const { return m_pControlPanel; }
    CRawModuleExposureSeries* ExposureStrip() const { return m_pStrip; }
    CRawModuleSelector* Selector() const { return m_pSelector; }
    CRawModuleProfileControls* ProfileControls() const { return m_pProfileControls; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* ApplyButton() const { return m_pApplyButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }
    // Every control at its default position (the descriptor tables'), header cleared: the values
    // the control panel offers as its defaults.
    const SRawModuleData& DefaultData() const { return m_DefaultData; }

    CDocumentSession& Session() const { return m_session; }
    IPrompt& Prompt() const { return m_prompt; }
    CRawModuleCalcRunner& Runner() { return m_Runner; }
    CRawModuleValueContainer* ValueContainer() const { return m_pValueContainer.get(); }
    CRawModuleImage* Image() const { return m_pImage; }
    CRawModuleOptions* Options() const { return m_pOptions; }
    CRawModuleTopControls* TopControls() const { return m_pTopControls; }
    // True: the large preview is calculated from the exposure's preview picture.
    bool PreviewMode() const;
    // The 16-bit calculation buffers of the large preview and of all thumbnails together, and the
    // 32-bit conversion buffer of every label. Only one calculation runs at a time, so sharing is
    // safe; each grows to the largest picture and never shrinks.
    Helper::CGrowingBuffer<unsigned short>& PreviewBuffer() { return m_usPreviewBuffer; }
    Helper::CGrowingBuffer<unsigned short>& ThumbnailBuffer() { return m_usThumbnailBuffer; }
    Helper::CGrowingBuffer<unsigned int>& BitmapBuffer() { return m_uiBitmapBuffer; }

    SRawModuleData m_Data;

signals:
    void SigAbort();

public slots:
    // Both ask the profile row whether changed values go into the selected profile first; both are
    // refused while input is blocked.
    void accept() override;
    void reject() override;
    void OnUpdate(quint32 uiUpdateFlags);
    // The profile row's current profile becomes the record and the panel's reset values.
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    // Every value back to its default after a question; name, hash and versions stay.
    void OnResetToDefaults();
    void OnFinish() { accept(); }
    void OnClose() { reject(); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreatePageControls(QBoxLayout* layout);

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    int m_iWidth;
    int m_iHeight;
    bool m_bControlsDisabled = false;
    bool m_bClosing = false;  // a close by the program is under way: refreshes start nothing
    QObject* m_pAbortReceiver = nullptr;
    IRawAdjustTarget* m_pTarget = nullptr;
    SRawModuleData m_DefaultData;
    CRawModuleCalcRunner m_Runner;
    Helper::CGrowingBuffer<unsigned short> m_usPreviewBuffer;
    Helper::CGrowingBuffer<unsigned short> m_usThumbnailBuffer;
    Helper::CGrowingBuffer<unsigned int> m_uiBitmapBuffer;
    std::unique_ptr<CRawModuleValueContainer> m_pValueContainer;
    IRawModuleExposureStrip* m_pExposureStrip = nullptr;
    IRawModuleControlPanel* m_pControls = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    CRawModuleOptions* m_pOptions = nullptr;
    CRawModuleTopControls* m_pTopControls = nullptr;
    CRawModuleExposureSeries* m_pStrip = nullptr;
    CRawModuleControls* m_pControlPanel = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};
