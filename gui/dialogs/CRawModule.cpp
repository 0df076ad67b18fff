/*
 * Holds the raw settings being edited and keeps the panels around them in step. Panels report
 * changes through signals that end in Update(), which refreshes them from m_Data; m_DefaultData is
 * the state that counts as unedited. Show() prepares the panels, runs the dialog and passes the
 * values to the target only when it was accepted. While a calculation or the pipette is active,
 * DisableControls() filters the application's input, and accept() and reject() refuse to close.
 * Shutting down therefore follows an order: set m_bClosing, finish the runner, then lift the
 * block.
 */
#include "CRawModule.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>

#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CRawModuleControls.h"
#include "CRawModuleExposureSeries.h"
#include "CRawModuleImage.h"
#include "CRawModuleOptions.h"
#include "CRawModuleProfileControls.h"
#include "CRawModuleSelector.h"
#include "CRawModuleTopControls.h"
#include "CRawModuleValueContainer.h"
#include "CShortcutHelper.h"
#include "GuiDrawing.h"
#include "IPrompt.h"
#include "IRawAdjustTarget.h"
#include "IRawModulePanels.h"

// The window takes a fixed share of the screen in both directions and cannot be resized. Panels
// receive a reference to this dialog while it is still being built, so the order of construction
// below matters.
CRawModule::CRawModule(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen)
    : GUI::CDialog(parent),
      m_session(session),
      m_prompt(prompt),
      m_iWidth(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE)),
      m_iHeight(static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE))
{
    setWindowTitle(tr("Raw Adjust Window Title"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);
    setWindowOpacity(1.0);

    auto* main = new QVBoxLayout(this);
    GUI::AdjustLayout(main);
    auto* columns = new QHBoxLayout;
    GUI::AdjustLayout(columns);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 0);
    columns->addLayout(middle, 0);
    columns->addLayout(right, 0);
    main->addLayout(columns, 1);

    m_pStrip = new CRawModuleExposureSeries(*this, this);
    left->addWidget(m_pStrip);
    connect(m_pStrip, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);

    m_pProfileControls = new CRawModuleProfileControls(*this, this);
    middle->addWidget(m_pProfileControls);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    m_pImage = new CRawModuleImage(*this, this);
    middle->addWidget(m_pImage, 1);
    connect(m_pImage, &CRawModuleImage::SigUpdate, this, &CRawModule::OnUpdate);

    // The control panel and the selector read the tables and the availability while they are built.
    m_pValueContainer = std::make_unique<CRawModuleValueContainer>(session);
    m_DefaultData = m_pValueContainer->DefaultData();
    // m_Data is the working copy. The defaults stay untouched for comparison and for resetting.
    m_Data = m_DefaultData;

    m_pOptions = new CRawModuleOptions(*this, this);
    right->addWidget(m_pOptions);
    connect(m_pOptions, &CRawModuleOptions::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptions, &CRawModuleOptions::SigUpdate, this, &CRawModule::OnUpdate);
    m_pTopControls = new CRawModuleTopControls(this);
    right->addWidget(m_pTopControls);
    connect(m_pTopControls, &CRawModuleTopControls::SigUpdate, this, &CRawModule::OnUpdate);
    // The selector marks the panel's modified groups, so the panel is built first and placed below.
    m_pControlPanel = new CRawModuleControls(*this, this);
    m_pSelector = new CRawModuleSelector(*this, m_pControlPanel, this);
    right->addWidget(m_pSelector);
    right->addWidget(m_pControlPanel, 1);
    connect(m_pControlPanel, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pControlPanel, &CRawModuleControls::SigPipette, m_pImage, &CRawModuleImage::OnPipette);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControlPanel, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPipette, m_pControlPanel, &CRawModuleControls::OnPipette);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControlPanel, &CRawModuleControls::OnGroupSelected);
    // Update() and the reset code reach these two panels through the second pointers and test them
    // for null.
    m_pControls = m_pControlPanel;
    m_pExposureStrip = m_pStrip;

    auto* buttons = new QHBoxLayout;
    GUI::AdjustLayout(buttons);
    buttons->setSpacing(20);
    CreatePageControls(buttons);
    main->addLayout(buttons, 0);
}

void CRawModule::CreatePageControls(QBoxLayout* layout)
{
    // The tooltip texts are only marked at the calls below; the translation happens here through
    // tr().
    auto button = [this](const QString& text, int width, const char* tip) {
        auto* b = new QPushButton(text, this);
        b->setFixedSize(width, 34);
        b->setToolTip(GUI::ToolTipHeading(tr(tip)));
        return b;
    };
    m_pResetButton = button(tr("Unbearbeitet"), 212, QT_TR_NOOP("tooltip Raw Adjust Window Reset To Defaults"));
    m_pApplyButton = button(tr("Anwenden"), 212, QT_TR_NOOP("tooltip Raw Adjust Window Anwenden"));
    m_pCloseButton = button(tr("Schließen"), 106, QT_TR_NOOP("tooltip Raw Adjust Window Schließen"));
    layout->addWidget(m_pResetButton, 0, Qt::AlignLeft);
    // The stretch gives this cell all the spare width, so reset stays at the left while apply and
    // close sit together at the right.
    layout->addWidget(m_pApplyButton, 1, Qt::AlignRight);
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModule::OnResetToDefaults);
    connect(m_pApplyButton, &QPushButton::clicked, this, &CRawModule::OnFinish);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CRawModule::OnClose);
}

CRawModule::~CRawModule()
{
    // A calculation still running writes into this dialog's buffers: it ends first, starting nothing.
    m_bClosing = true;
    m_Runner.Finish();
    // The event filter and the override cursor belong to the application, so a cursor left set
    // would outlast the dialog.
    if (m_bControlsDisabled) EnableControls();
    // Deleted here rather than as children by the base class, which would happen only after this
    // dialog's own members are gone, although both hold a reference to it.
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pStrip;
    m_pStrip = nullptr;
    m_pExposureStrip = nullptr;
}

// Blocks input to the whole application, except for the mouse on receiver, which may be null.
// Calls do not nest: a second one changes nothing and returns false, and its caller must not call
// EnableControls().
bool CRawModule::DisableControls(QObject* receiver)
{
    if (m_bControlsDisabled) return false;
    m_pAbortReceiver = receiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    // Connected by name, so a receiver without an OnAbort() slot is noticed only at run time.
    if (receiver) connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    m_bControlsDisabled = true;
    return true;
}

void CRawModule::EnableControls()
{
    if (!m_bControlsDisabled) return;  // an unpaired call must not restore someone else's cursor
    // Drops all connections of SigAbort, so the next block starts with its own receiver alone.
    if (m_pAbortReceiver) disconnect(this, SIGNAL(SigAbort()), nullptr, nullptr);
    m_pAbortReceiver = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_bControlsDisabled = false;
}

// Installed on the application, so it sees the events of all widgets. Returning true swallows an
// event; break lets it through.
bool CRawModule::eventFilter(QObject* object, QEvent* event)
{
    if (!m_bControlsDisabled || !object->isWidgetType()) return QDialog::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // With no receiver a press is just swallowed. With one, a press on it works normally, and
        // a press on another widget asks it to abort.
        if (!m_pAbortReceiver) return true;
        if (object == m_pAbortReceiver) break;
        emit SigAbort();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // With a null receiver the comparison fails for every widget, so these are swallowed
        // everywhere.
        if (object == m_pAbortReceiver) break;
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Swallowed for the receiver as well: while blocked it gets only plain presses, releases
        // and moves.
        return true;
    default:
        // Painting, timers and the like pass, so the windows keep redrawing during a calculation.
        break;
    }
    return QDialog::eventFilter(object, event);
}

// Counts as on while there is no options panel.
bool CRawModule::PreviewMode() const { return !m_pOptions || m_pOptions->m_bPreviewMode; }

// The flags say what has to be renewed: 1 the image, 2 the exposure strip, 4 the control panel; 7
// means all three. The panels are called in any case and receive their bit as a bool. During
// shutdown nothing is refreshed, as that could start a new calculation.
void CRawModule::Update(quint32 uiUpdateFlags)
{
    if (m_bClosing) return;
    UpdateControls();
    m_pOptions->Update();
    if (m_pControls) m_pControls->Update((uiUpdateFlags & 4u) != 0);
    // Without a strip the first exposure of the series is the one previewed.
    const int index = m_pExposureStrip ? m_pExposureStrip->GetSelectedExposureSourceIdx() : 0;
    m_pImage->Update((uiUpdateFlags & 1u) != 0, static_cast<unsigned int>(index), m_Data);
    if (m_pExposureStrip) m_pExposureStrip->Update((uiUpdateFlags & 2u) != 0, m_Data);
    m_pSelector->Update();
}

void CRawModule::UpdateControls()
{
    m_pProfileControls->UpdateControls();
    // With settings equal to the defaults there is nothing to reset or apply, so both buttons are
    // off.
    const bool changed = !m_Data.AreSettingsEqual(m_DefaultData);
    m_pResetButton->setEnabled(changed);
    m_pApplyButton->setEnabled(changed);
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CRawModule::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper) return;
    helper->SetCategory(QStringLiteral("RawModule"));
    m_pImage->CreateShortcuts(helper);
}

void CRawModule::Show()
{
    const CExposureSeries* series = m_session.Series();
    // Without exposures there is nothing to adjust: the window does not open and the target is not
    // called.
    if (!series || series->m_vExposures.isEmpty()) return;
    m_pValueContainer->SetValuesActive();
    const CRawModuleValueContainer& v = *m_pValueContainer;
    const auto line = [](const char* what, int n, int of) {
        std::cout << "CRawModule::Show() -> " << what << n << "/" << of << std::endl;
    };
    line("Available float-values: ", CRawModuleValueContainer::sDBG_GetNumberOfAvailableFloatValues(),
         SRawModuleData::eVALUE_FLOAT_COUNT);
    line("Available bool-values: ", CRawModuleValueContainer::sDBG_GetNumberOfAvailableBoolValues(),
         SRawModuleData::eVALUE_BOOL_COUNT);
    line("Available groups: ", CRawModuleValueContainer::sDBG_GetNumberOfAvailableGroups(),
         CRawModuleValueContainer::kGroupCount);
    line("Active float-values: ", v.DBG_GetNumberOfActiveFloatValues(),
         CRawModuleValueContainer::sDBG_GetNumberOfAvailableFloatValues());
    line("Active bool-values: ", v.DBG_GetNumberOfActiveBoolValues(),
         CRawModuleValueContainer::sDBG_GetNumberOfAvailableBoolValues());
    line("Active groups: ", v.DBG_GetNumberOfActiveGroups(),
         CRawModuleValueContainer::sDBG_GetNumberOfAvailableGroups());

    // CloseControlled() leaves the flag set. Without clearing it here, Update() would return at
    // once in every later run.
    m_bClosing = false;
    m_pOptions->Init();
    m_pControlPanel->Init();
    m_pSelector->Init();
    m_pImage->Init();
    m_pStrip->Init();
    m_pTopControls->Init();
    m_pProfileControls->Init();

    // Returns only after the modal run has ended. Any result other than accepted discards the
    // edits, while the Exit() calls below run in both cases.
    if (GUI::CDialog::Show() == eACCEPTED && m_pTarget) m_pTarget->UpdateRAWAdjust(m_Data.m_Values);
    m_pImage->Exit();
    m_pStrip->Exit();
}

void CRawModule::showEvent(QShowEvent* event)
{
    // Done before the base class handles the event, so the profile is chosen by then.
    m_pProfileControls->OnSetAutoProfile();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

// Takes over the profile's data as a whole, then gives the panel new reset values before the
// refresh. Without an image update only the control panel is renewed (4).
void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    m_Data = m_pProfileControls->GetCurrentProfileData();
    if (m_pControls) {
        m_pControls->SetResetValues();
        m_pControls->SetOpenModifiedGroups(bOpenModifiedGroups);
    }
    Update(bUpdateImages ? 7 : 4);
}

void CRawModule::OnResetToDefaults()
{
    if (m_session.Options().m_bAutoSafeBox) {  // "Sicherheitsabfragen immer anzeigen"
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eQuestion;
        q.title = tr("Einstellungen zurücksetzen");
        q.text = tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?");
        q.buttons = {tr("Ja"), tr("Nein")};
        // Index 1 is "Nein", both as default and for escape, so settings are lost only by choosing
        // "Ja", index 0.
        q.defaultButton = 1;
        q.escapeButton = 1;
        if (m_prompt.Ask(q) != 0) return;
    } else
        std::cout << "CRawModule::OnResetToDefaults() -> Security query suppressed." << std::endl;
    m_Data.CopySettings(m_DefaultData);
    if (m_pControls) {
        // The reset values are renewed after m_Data has changed and before Update() refreshes the
        // panel.
        m_pControls->SetResetValues();
        m_pControls->SetOpenModifiedGroups(true);
    }
    Update(7);
}

void CRawModule::accept()
{
    // Refused during a calculation or the pipette, as in reject().
    if (m_bControlsDisabled) return;
    // Asked before the base class closes the dialog, while the window is still there.
    m_pProfileControls->SaveProfileQuestion();
    QDialog::accept();
}

void CRawModule::reject()
{
    if (m_bControlsDisabled) return;  // a calculation or the pipette is running: closing is refused
    m_pProfileControls->SaveProfileQuestion();
    QDialog::reject();
}

void CRawModule::CloseControlled()
{
    if (!isVisible()) return;
    // The preview thread reads the series the caller is about to replace: it ends here, and the
    // refreshes its end asks for start nothing new.
    m_bClosing = true;
    // Must follow m_bClosing, since Update() would otherwise react to the refreshes this call sets
    // off.
    m_Runner.Finish();
    // An active pipette is ended through its own abort path, so the image leaves that mode
    // properly.
    if (m_pImage->MouseMode() == CRawModuleImage::ePIPETTE) m_pImage->OnAbort();
    // The block has to be lifted before closing, because reject() refuses while it is set. If
    // nothing is blocked any more, the call does nothing.
    EnableControls();
    GUI::CDialog::CloseControlled();
}
