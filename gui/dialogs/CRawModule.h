#pragma once
// CRawModule: the RAW adjust dialog. It owns the edited value record and the value container, the
// one preview calculation runner and the preview buffers, routes every refresh through one slot
// that takes update flags, and blocks the user's input to the whole program while a preview is
// being calculated or a colour is being picked.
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
class CRawModuleImage;
class CRawModuleOptions;
class CRawModuleTopControls;
class CRawModuleValueContainer;
class CShortcutHelper;
class IPrompt;
class IRawModuleControlPanel;
class IRawModuleExposureStrip;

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

    // Refreshes the panels by the update flags.
    void Update(quint32 uiUpdateFlags);
    // The large preview's "zoomIn" and "zoomOut" in the category "RawModule"; nothing without a helper.
    void CreateShortcuts(CShortcutHelper* helper);

    // The panels built elsewhere on this dialog; null while there is none.
    void SetControlPanel(IRawModuleControlPanel* panel) { m_pControls = panel; }
    void SetExposureStrip(IRawModuleExposureStrip* strip) { m_pExposureStrip = strip; }
    IRawModuleControlPanel* ControlPanel() const { return m_pControls; }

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
    void accept() override;
    void reject() override;
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CDocumentSession& m_session;
    IPrompt& m_prompt;
    int m_iWidth;
    int m_iHeight;
    bool m_bControlsDisabled = false;
    QObject* m_pAbortReceiver = nullptr;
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
};
