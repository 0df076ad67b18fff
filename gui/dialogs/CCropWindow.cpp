/*
 * Builds the crop dialog's controls and keeps them, the crop settings and the drawn picture in
 * step. Most control slots write their value into m_CropData and end in Update, which renders the
 * picture around the label's selection and, on request, refreshes the controls. Changes of the
 * aspect ratio go further: they pass through m_AspectRatio to the selection and then reset the
 * label. Reset brings everything back to the defaults and reaches Update through the aspect box's
 * change signal. Show reads the outcome from m_CropData and the label once the dialog has closed
 * as accepted.
 */
#include "CCropWindow.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <iostream>

#include "CComboBox.h"
#include "CCropLabel.h"
#include "CDocumentSession.h"
#include "CEditViewLink.h"
#include "GuiDrawing.h"
#include "HelperMath.h"
#include "IResultPicture.h"

namespace {

// Free functions have no tr(), so the class name is given as the translation context to find the
// same entries as tr() inside the class. The tags make Qt treat the tooltip as rich text, which it
// wraps when long.
QString tipText(const char* key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CCropWindow", key) +
           QStringLiteral("</p></H3><p></p>");
}

// The parent owns the button, so callers may drop the pointer. An icon name the theme does not
// know falls back to an empty icon, leaving a blank button that still works.
QPushButton* iconButton(QWidget* parent, const char* icon, const char* tip, int w, int h, bool checkable)
{
    auto* b = new QPushButton(parent);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setToolTip(tipText(tip));
    b->setFixedSize(w, h);
    b->setCheckable(checkable);
    return b;
}

// The size is fixed and does not follow the text, so a translation has to fit into 106 pixels.
QPushButton* textButton(QWidget* parent, const char* text, const char* tip)
{
    auto* b = new QPushButton(QCoreApplication::translate("CCropWindow", text), parent);
    b->setToolTip(tipText(tip));
    b->setFixedSize(106, 34);
    return b;
}

}  // namespace

// The window takes 80 percent of the screen, cut to whole pixels: 1920 by 1080 gives 1536 by 864,
// and a width of 1366 gives 1092. The handle size follows the screen's width, not the window's.
CCropWindow::CCropWindow(CDocumentSession& session, IPrompt& prompt, EMode mode, QWidget* parent, const QSize& screen,
                         const IResultPicture* picture)
    : GUI::CDialog(parent),
      m_session(session),
      m_prompt(prompt),
      m_pPicture(picture),
      m_eMode(mode),
      m_iWidth(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE)),
      m_iHeight(static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE)),
      m_iHandleSize(CCropSelection::HandleSizeForScreen(screen.width()))
{
    // CustomizeWindowHint switches off the default title bar buttons, so just the hints named here
    // apply: a title and a close button, without minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowOpacity(1.0);
    setWindowTitle(tr(mode == eMODE_EXPOSURE_SERIES ? "Crop Window Exposure Series Title" : "Crop Window Title"));

    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Top controls: aspect presets and ratio, help lines.
    auto* top = new QHBoxLayout();
    top->addStretch();
    m_pResetAspectButton = iconButton(this, "CropFormatReset", "tooltip Crop Window Reset Aspect Ratio", 26, 26, false);
    connect(m_pResetAspectButton, &QPushButton::clicked, this, &CCropWindow::OnAspectReset);
    top->addWidget(m_pResetAspectButton);
    m_pAspectBox = new GUI::CComboBox(this);
    m_pAspectBox->setToolTip(tipText("tooltip Crop Window Aspect Ratio"));
    m_pAspectBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pAspectBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectBox->setMaxVisibleItems(30);
    // Connected while the box is still empty. SetUpAspectRatios fills it later with signals
    // blocked and then triggers OnAspectSelected on purpose.
    connect(m_pAspectBox, &QComboBox::currentIndexChanged, this, &CCropWindow::OnAspectSelected);
    top->addWidget(m_pAspectBox);
    const char* ratioTips[2] = {"tooltip Crop Window Aspect Ratio Value A", "tooltip Crop Window Aspect Ratio Value B"};
    for (int i = 0; i < 2; ++i) {
        auto* f = new QDoubleSpinBox(this);
        f->setFixedHeight(26);
        f->setDecimals(2);
        f->setRange(CAspectRatio::fASPECT_VALUE_MIN, CAspectRatio::fASPECT_VALUE_MAX);
        // With tracking on, valueChanged fires while the user types, so the selection follows each
        // valid keystroke and not just the finished entry.
        f->setKeyboardTracking(true);
        f->setContextMenuPolicy(Qt::NoContextMenu);
        f->setStyleSheet(
            QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                           "QDoubleSpinBox::down-button { width: 0px; height: 0px; }"));
        f->setToolTip(tipText(ratioTips[i]));
        // Connected after setRange, because raising the value to the minimum can emit
        // valueChanged. OnAspectValueChanged reads both fields and m_pLabel, which do not all
        // exist yet at this point.
        connect(f, &QDoubleSpinBox::valueChanged, this, [this, i] { OnAspectValueChanged(i); });
        m_apRatioFields[i] = f;
        top->addWidget(f);
        if (i == 0) {
            m_pRatioColon = new QLabel(QStringLiteral(":"), this);
            top->addWidget(m_pRatioColon);
        }
    }
    top->addSpacing(GUI::AdjustWidth(75));
    m_pHelperGroup = new QButtonGroup(this);
    m_pHelperGroup->setExclusive(true);
    const char* helperIcons[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt", "CropHelplines_Drittel",
                                  "CropHelplines_GoldenSpiral"};
    const char* helperTips[4] = {"tooltip Crop Window Helplines None", "tooltip Crop Window Helplines GoldenerSchnitt",
                                 "tooltip Crop Window Helplines Drittel", "tooltip Crop Window Helplines GoldenSpiral"};
    // The loop index becomes the button id, and OnHelperChanged switches on it. The order of both
    // arrays must therefore match the cases there.
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = iconButton(this, helperIcons[i], helperTips[i], 41, 30, true);
        m_pHelperGroup->addButton(b, i);
        top->addWidget(b);
    }
    // setChecked does not emit idPressed, so the reset code can check a button of this group
    // without blocking signals. The same holds for the size and position groups below; the single
    // buttons use toggled, which does fire on setChecked.
    connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnHelperChanged);
    top->addSpacing(GUI::AdjustWidth(20));
    m_pCenterButton = iconButton(this, "CropHelpLines_Center", "tooltip Crop Window Center Marking", 30, 30, true);
    connect(m_pCenterButton, &QPushButton::toggled, this, &CCropWindow::OnEnableCenter);
    top->addWidget(m_pCenterButton);
    m_apFlipButtons[0] =
        iconButton(this, "CropHelplines_flipX", "tooltip Crop Window Helplines GoldenSpiral FlipX", 30, 30, true);
    m_apFlipButtons[1] =
        iconButton(this, "CropHelplines_flipY", "tooltip Crop Window Helplines GoldenSpiral FlipY", 30, 30, true);
    connect(m_apFlipButtons[0], &QPushButton::toggled, this, &CCropWindow::OnHelperFlipX);
    connect(m_apFlipButtons[1], &QPushButton::toggled, this, &CCropWindow::OnHelperFlipY);
    top->addWidget(m_apFlipButtons[0]);
    top->addWidget(m_apFlipButtons[1]);
    top->addStretch();
    layout->addLayout(top);

    // The picture.
    auto* pictureRow = new QHBoxLayout();
    m_pLabel = new CCropLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(m_pLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    pictureRow->addWidget(m_pLabel);
    layout->addLayout(pictureRow, 1);

    // Caption.
    m_pCaptionRow = new QWidget(this);
    auto* caption = new QHBoxLayout(m_pCaptionRow);
    caption->setContentsMargins(0, 0, 0, 4);
    auto* captionLabel = new QLabel(tr("Texteingabe"), m_pCaptionRow);
    captionLabel->setFixedWidth(GUI::AdjustWidth(90));
    caption->addWidget(captionLabel);
    m_pCaptionEdit = new QLineEdit(m_pCaptionRow);
    m_pCaptionEdit->setFixedSize(m_iWidth / 2, 30);
    m_pCaptionEdit->setMaxLength(1000);
    m_pCaptionEdit->setToolTip(tipText("tooltip Crop Window SubTitle"));
    connect(m_pCaptionEdit, &QLineEdit::textChanged, this, &CCropWindow::OnSubTitleChanged);
    caption->addWidget(m_pCaptionEdit);
    caption->addStretch();
    m_pBackgroundButton =
        iconButton(m_pCaptionRow, "CropTextBackground", "tooltip Crop Window Background", 30, 30, true);
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropWindow::OnBackgroundChanged);
    caption->addWidget(m_pBackgroundButton);
    caption->addSpacing(20);
    m_pSizeGroup = new QButtonGroup(this);
    const char* sizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    const char* sizeTips[3] = {"tooltip Crop Window Font Small", "tooltip Crop Window Font Normal",
                               "tooltip Crop Window Font Large"};
    // The ids 0 to 2 are stored unchanged as m_CropData.iTextSize, so reordering the icons changes
    // what a stored size means.
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = iconButton(m_pCaptionRow, sizeIcons[i], sizeTips[i], 30, 30, true);
        m_pSizeGroup->addButton(b, i);
        caption->addWidget(b);
    }
    connect(m_pSizeGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnSizeChanged);
    caption->addSpacing(20);
    m_pPositionGroup = new QButtonGroup(this);
    const char* positionIcons[2] = {"CropTextBottom", "CropTextTop"};
    const char* positionTips[2] = {"tooltip Crop Window Position Bottom", "tooltip Crop Window Position Top"};
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = iconButton(m_pCaptionRow, positionIcons[i], positionTips[i], 30, 30, true);
        m_pPositionGroup->addButton(b, i);
        caption->addWidget(b);
    }
    connect(m_pPositionGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnPositionChanged);
    // The row is hidden in series mode, not left out, because Reset uses the caption field and its
    // button groups without null checks.
    m_pCaptionRow->setVisible(mode != eMODE_EXPOSURE_SERIES);
    layout->addWidget(m_pCaptionRow);

    // Buttons.
    auto* buttons = new QHBoxLayout();
    buttons->addSpacing(GUI::AdjustWidth(6));
    QPushButton* reset = textButton(this, "Reset", "tooltip Crop Window Reset");
    connect(reset, &QPushButton::clicked, this, &CCropWindow::OnResetClicked);
    buttons->addWidget(reset, 0, Qt::AlignLeft);
    buttons->addStretch();
    const bool series = mode == eMODE_EXPOSURE_SERIES;
    QPushButton* accept = series ? textButton(this, "Übernehmen", "tooltip Crop Window Exposure Series Übernehmen")
                                 : textButton(this, "Speichern", "tooltip Crop Window Speichern");
    QPushButton* cancel = textButton(
        this, "Abbrechen", series ? "tooltip Crop Window Exposure Series Abbrechen" : "tooltip Crop Window Abbrechen");
    // The button is remembered in series mode alone, and UpdateDialogControls uses that: there it
    // needs a selection, while in result mode it stays enabled, so a picture can be saved with
    // just a caption.
    if (series) m_pAcceptButton = accept;
    connect(accept, &QPushButton::clicked, this, &CCropWindow::OnAccept);
    connect(cancel, &QPushButton::clicked, this, &CCropWindow::OnReject);
    buttons->addWidget(accept, 0, Qt::AlignRight);
    buttons->addWidget(cancel, 0, Qt::AlignRight);
    buttons->addSpacing(GUI::AdjustWidth(6));
    layout->addLayout(buttons);

    // Must stay last. It runs through OnAspectSelected into Update, which touches the label, the
    // ratio fields and the buttons created above. The window is not visible yet, so no picture is
    // rendered.
    Reset();
}

CCropWindow::~CCropWindow() = default;

// Valid ids are 0 to 3; for others QButtonGroup returns null.
QAbstractButton* CCropWindow::HelperButton(int id) const { return m_pHelperGroup->button(id); }

// Axis 0 gives the X button, and every other value gives the Y button.
QAbstractButton* CCropWindow::FlipButton(int axis) const { return m_apFlipButtons[axis == 0 ? 0 : 1]; }

// The picture passed to the constructor takes precedence over the session's result. Callers set
// width and height to 0 beforehand and treat sizes below 1 or a null buffer as having no picture.
const unsigned short* CCropWindow::picture(int* width, int* height) const
{
    if (m_pPicture) return m_pPicture->ResultPicture(width, height);
    return m_session.ResultBuffer(false, width, height);
}

// Rebuilds the list for the selection's current enabled state, then selects the starting entry.
// That last step is what applies the ratio and redraws, so callers need no Update of their own.
void CCropWindow::SetUpAspectRatios()
{
    std::cout << "CCropWindow::SetUpAspectRatios()" << std::endl;
    const bool enabled = m_pLabel->Selection().IsEnabled();
    // Filling an empty combo box makes its first item current. Unblocked, that would run
    // OnAspectSelected on a half-filled list.
    m_pAspectBox->blockSignals(true);
    m_pAspectBox->clear();
    for (int kind : CAspectRatio::ListEntries(enabled)) {
        if (kind < 0) {
            // A separator takes up an index like any other item, so it counts for the fixed
            // positions 0, 1 and 2 used in this class.
            m_pAspectBox->insertSeparator(m_pAspectBox->count());
            continue;
        }
        const CAspectRatio::SPreset& p = CAspectRatio::Preset(kind);
        QString label = tr(p.key);
        // The key is translated and the suffix is not. A key shown as "Photo" with the suffix
        // "3:2" and upright set becomes "Photo 3:2 (hoch)".
        if (p.suffix) label += QLatin1Char(' ') + QString::fromUtf8(p.suffix);
        if (p.upright) label += QLatin1Char(' ') + tr("(hoch)");
        // The kind travels with the item, so OnAspectSelected does not have to work it out from
        // the position in the list.
        m_pAspectBox->addItem(QIcon(), label, QVariant::fromValue(static_cast<CAspectRatio::ERatios>(kind)));
    }
    m_pAspectBox->blockSignals(false);
    std::cout << "CCropWindow::SetUpAspectRatios() -> " << m_pAspectBox->count() << " Item(s) available." << std::endl;
    // Qt emits currentIndexChanged only on a real change. With the selection disabled the target
    // is 0, which filling the list has already made current, so without the detour over -1
    // OnAspectSelected would not run.
    m_pAspectBox->SetCurrentIndex(-1, true);
    m_pAspectBox->setCurrentIndex(enabled ? 1 : 0);
}

// m_CropData comes first: the buttons below take their state from it, and ResetTopControls writes
// the starting ratio into it through OnAspectSelected, which a later reset would wipe out.
void CCropWindow::Reset()
{
    std::cout << "CCropWindow::Reset() - Window mode: " << m_eMode << std::endl;
    m_CropData.Reset();
    m_pLabel->Reset();
    // Blocked so that clearing the field does not start an extra Update through OnSubTitleChanged.
    m_pCaptionEdit->blockSignals(true);
    m_pCaptionEdit->clear();
    m_pCaptionEdit->blockSignals(false);
    ResetTopControls();
    m_pBackgroundButton->blockSignals(true);
    m_pBackgroundButton->setChecked(m_CropData.bTextBackground);
    m_pBackgroundButton->blockSignals(false);
    m_pPositionGroup->button(m_CropData.bTextBottom ? 0 : 1)->setChecked(true);
    // The default size is used as a button id and must lie between 0 and 2, since button() returns
    // null for an unknown id.
    m_pSizeGroup->button(m_CropData.iTextSize)->setChecked(true);
}

void CCropWindow::ResetTopControls()
{
    m_AspectRatio.Reset();
    SetUpAspectRatios();
    m_pHelperGroup->button(0)->setChecked(true);
    // These buttons report through toggled, so unchecking them unblocked would call their slots
    // and redraw once for each.
    for (QPushButton* b : {m_pCenterButton, m_apFlipButtons[0], m_apFlipButtons[1]}) {
        b->blockSignals(true);
        b->setChecked(false);
        b->blockSignals(false);
    }
}

void CCropWindow::CreateShortcuts(CShortcutHelper* helper) { m_pLabel->CreateShortcuts(helper); }

void CCropWindow::DrawText(QPainter& painter, const SCropData& data)
{
    QPaintDevice* device = painter.device();
    // A painter that is not active has no device, and an empty device has no area to write on;
    // both leave without drawing.
    if (!device || device->width() < 1 || device->height() < 1) return;
    CCropLabel::DrawText(painter, QRect(0, 0, device->width(), device->height()), data, false);
}

// Runs the dialog and collects the settings after it has closed. hideEvent drops just the label's
// pixmap, so the selection and m_CropData can still be read. Without acceptance the untouched
// default result goes back; bCancelled is cleared on the accepted path alone.
SCropResult CCropWindow::Show()
{
    SCropResult result;
    std::cout << "CCropWindow::Show() -> " << int(CAspectRatio::eCOUNT) << " Aspect presets found." << std::endl;
    std::cout << "CCropWindow::Show() -> Handle size: " << m_iHandleSize << std::endl;
    if (GUI::CDialog::Show() != GUI::CDialog::eACCEPTED) return result;
    // Without a selection bCropUsed and rectRel keep their defaults, while the caption settings
    // below are handed over all the same.
    if (m_pLabel->HasSelection()) {
        std::cout << "CCropWindow::Show() -> Crop is used..." << std::endl;
        result.cropData.bCropUsed = true;
        result.cropData.rectRel = m_pLabel->GetSelectionRel();
    }
    // Copied field by field: the help line settings serve the display in the window and are not
    // part of the result.
    result.cropData.strText = m_CropData.strText;
    result.cropData.bTextBackground = m_CropData.bTextBackground;
    result.cropData.strFont = m_CropData.strFont;
    result.cropData.iTextSize = m_CropData.iTextSize;
    result.cropData.bTextBottom = m_CropData.bTextBottom;
    result.cropData.fAspectRatio = m_CropData.fAspectRatio;
    result.bCancelled = false;
    const SCropData::SRect& r = result.cropData.rectRel;
    int w = 0, h = 0;
    picture(&w, &h);
    std::cout << "CCropWindow::Show() -> " << r.left << " / " << r.right << " / " << r.top << " / " << r.bottom
              << std::endl;
    // Each edge is rounded by itself, so the size is the distance between whole pixels. With w =
    // 1001, left 0.25 and right 0.75 the edges are 250 and 751, which makes 501. The values are
    // just logged.
    const int cw = Helper::MathRound(r.right * w) - Helper::MathRound(r.left * w);
    const int ch = Helper::MathRound(r.bottom * h) - Helper::MathRound(r.top * h);
    std::cout << "CCropWindow::Show() -> " << w << " / " << h << " ==> " << cw << " / " << ch << std::endl;
    return result;
}

// Prepares each opening for the picture that is current now, which may differ in size from the
// last one.
void CCropWindow::showEvent(QShowEvent* event)
{
    int w = 0, h = 0;
    picture(&w, &h);
    std::cout << "CCropWindow::showEvent -> Window size: " << m_iWidth << " / " << m_iHeight << std::endl;
    std::cout << "CCropWindow::showEvent -> Image size: " << w << " / " << h << std::endl;
    if (w < 1 || h < 1)
        m_AspectRatio.SetFixedAB(1.0f, 1.0f);
    else {
        // The shorter side becomes 1: 6000 by 4000 gives 1.5 to 1, and 4000 by 6000 gives 1 to
        // 1.5.
        const float r = static_cast<float>(w) / static_cast<float>(h);
        if (r >= 1.0f)
            m_AspectRatio.SetFixedAB(r, 1.0f);
        else
            m_AspectRatio.SetFixedAB(1.0f, 1.0f / r);
    }
    const int sizeMin = m_pLabel->Selection().SizeMin();
    // Both sides must hold at least twice the minimum size. With a minimum of 50, a side of 100
    // passes and one of 99 disables the selection. This has to come before Reset, which chooses
    // the preset list and the starting entry by IsEnabled.
    m_pLabel->Selection().SetEnabled(2 * sizeMin <= w && 2 * sizeMin <= h);
    Reset();
    // Puts the focus on the window itself, so that an opening does not begin inside one of the
    // input fields.
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CCropWindow::hideEvent(QHideEvent* event)
{
    // The next opening brings the picture back: showEvent calls Reset, and that leads to Update.
    // m_DisplayBuffer is kept for reuse.
    m_pLabel->setPixmap(QPixmap());
    std::cout << "CCropWindow::hideEvent -> Pixmap has been destroyed." << std::endl;
    GUI::CDialog::hideEvent(event);
}

// The picture is rendered only while the window is visible and a buffer exists, but the controls
// are refreshed in any case. Bit 1 counts only together with bit 0, so flags = 2 leaves the
// controls alone.
void CCropWindow::Update(quint32 flags)
{
    int w = 0, h = 0;
    const unsigned short* pic = picture(&w, &h);
    if (!isVisible())
        std::cout << "CCropWindow::Update() -> Skipping image update." << std::endl;
    else if (pic) {
        const int border = m_pLabel->Selection().BorderSize();
        const int vw = m_pLabel->width() - 2 * border, vh = m_pLabel->height() - 2 * border;
        float l = 0, t = 0, r = 0, b = 0;
        if (vw > 0 && vh > 0) {
            const std::size_t need = static_cast<std::size_t>(vw) * static_cast<std::size_t>(vh);
            // The buffer grows but never shrinks, so it can be larger than the view; the first vw
            // * vh values are the ones used. A label of 1000 by 700 with a border of 10 needs 980
            // * 680 = 666400.
            if (m_DisplayBuffer.size() < need) m_DisplayBuffer.assign(need, 0u);
            // The first pass covers the whole picture and is needed for the frame it returns in l,
            // t, r and b. The selection must know that frame before its relative edges are read
            // for the second pass, which overwrites the buffer with the view to show. If either
            // pass fails, the previous pixmap stays.
            if (CEditViewLink::CropView(vw, vh, m_DisplayBuffer.data(), w, h, pic, 0, 0, 1, 1, &l, &t, &r, &b) == 1) {
                m_pLabel->SetImageFrameRel(l, t, r, b);
                m_pLabel->Update();
                const SCropData::SRect sel = m_pLabel->GetSelectionRel();
                if (CEditViewLink::CropView(vw, vh, m_DisplayBuffer.data(), w, h, pic, sel.left, sel.top, sel.right,
                                            sel.bottom) == 1) {
                    // The image wraps the buffer without copying it, so the buffer must stay
                    // unchanged and in place while the image is in use. A row is 4 * vw bytes, one
                    // 32-bit value per pixel.
                    const QImage image(reinterpret_cast<const uchar*>(m_DisplayBuffer.data()), vw, vh, 4 * vw,
                                       QImage::Format_ARGB32);
                    m_pLabel->setPixmap(QPixmap::fromImage(image));
                    // repaint draws at once instead of waiting for the event loop, so the view
                    // keeps up with a moving selection.
                    repaint();
                }
            }
        }
    }
    if (flags & 1u) {
        UpdateTopControls((flags & 2u) != 0);
        UpdateDialogControls();
    }
}

// Derives the state of the upper row from the selection, m_AspectRatio and m_CropData. With focus
// set, a ratio field that has the keyboard focus gives it to the aspect box.
void CCropWindow::UpdateTopControls(bool focus)
{
    const bool enabled = m_pLabel->Selection().IsEnabled();
    m_pAspectBox->setEnabled(enabled);
    m_pResetAspectButton->setEnabled(enabled && !m_pLabel->HasDefaultSelection());
    const bool input = m_AspectRatio.InputAvailable();
    for (int i = 0; i < 2; ++i) {
        QDoubleSpinBox* f = m_apRatioFields[i];
        // setValue would otherwise emit valueChanged and come back here through
        // OnAspectValueChanged and Update, treating a displayed value as typed input.
        f->blockSignals(true);
        if (input) {
            f->setAlignment(Qt::AlignLeft);
            f->setSpecialValueText(QString());
            f->setValue(m_AspectRatio.GetValue(i));
        } else {
            f->setAlignment(Qt::AlignCenter);
            // Qt shows this text only while the value is at the minimum, so the dashes depend on
            // 1.0 not lying above fASPECT_VALUE_MIN. The other branch clears the text so that a
            // real minimum appears as a number.
            f->setSpecialValueText(QStringLiteral("----"));
            f->setValue(1.0);
        }
        f->setEnabled(input);
        f->blockSignals(false);
    }
    m_pRatioColon->setEnabled(input);
    // Just type 2 can be flipped. The buttons are disabled but not unchecked, so a flip is still
    // set when the user returns to that type.
    const bool spiral = m_CropData.iHelperType == 2;
    m_apFlipButtons[0]->setEnabled(spiral);
    m_apFlipButtons[1]->setEnabled(spiral);
    if (focus && enabled && (m_apRatioFields[0]->hasFocus() || m_apRatioFields[1]->hasFocus()))
        m_pAspectBox->setFocus();
}

void CCropWindow::UpdateDialogControls()
{
    if (m_pAcceptButton) m_pAcceptButton->setEnabled(m_pLabel->HasSelection());
}

void CCropWindow::OnUpdate(quint32 flags) { Update(flags); }

// Also the way by which Reset applies the starting preset. An index of -1 skips the lookup and
// leaves m_AspectRatio in its reset state; an item without a stored kind, such as a separator,
// counts as eFREE.
void CCropWindow::OnAspectSelected(int index)
{
    std::cout << "CCropWindow::OnAspectSelected() -> " << index << std::endl;
    m_AspectRatio.Reset();
    if (index >= 0 && index < m_pAspectBox->count()) {
        const QVariant data = m_pAspectBox->itemData(index);
        const CAspectRatio::ERatios kind =
            data.canConvert<CAspectRatio::ERatios>() ? data.value<CAspectRatio::ERatios>() : CAspectRatio::eFREE;
        m_AspectRatio.Set(kind);
    }
    m_CropData.fAspectRatio = m_AspectRatio.Ratio();
    // The selection gets the new ratio before the label is reset, so that the reset already works
    // with it.
    m_pLabel->Selection().SetAspect(m_CropData.fAspectRatio, m_AspectRatio.Kind());
    m_pLabel->Reset();
    Update(3);
}

// A pair that FitTypedRatio turns down changes neither the ratio nor the selection.
void CCropWindow::OnAspectValueChanged(int field)
{
    float a = static_cast<float>(m_apRatioFields[0]->value()), b = static_cast<float>(m_apRatioFields[1]->value());
    if (!m_pLabel->Selection().FitTypedRatio(field, a, b)) return;
    // Typing moves the list to the entry at index 2, so the order of CAspectRatio::ListEntries
    // matters here. The switch comes before the values are stored, because OnAspectSelected resets
    // m_AspectRatio and would discard them if it ran afterwards.
    if (m_pAspectBox->currentIndex() != 2) m_pAspectBox->SetCurrentIndex(2, true);
    m_AspectRatio.SetValue(0, a);
    m_AspectRatio.SetValue(1, b);
    m_CropData.fAspectRatio = m_AspectRatio.Ratio();
    m_pLabel->Selection().SetAspect(m_CropData.fAspectRatio, m_AspectRatio.Kind());
    m_pLabel->Reset();
    // Bit 1 is left out on purpose: with it the field would lose the focus after the first
    // keystroke.
    Update(1);
}

// Resets the label alone; the chosen preset and a typed ratio stay in force.
void CCropWindow::OnAspectReset()
{
    m_pLabel->Reset();
    Update(3);
}

// Ids 1 and 2 share type 1 and differ only in the portion, 0.381966 against one third. Id 3 uses
// type 2, and id 0, like any unknown id, turns the lines off.
void CCropWindow::OnHelperChanged(int id)
{
    switch (id) {
    case 1:
        m_CropData.iHelperType = 1;
        m_CropData.fHelperPortion = fGOLDEN_RATIO;
        break;
    case 2:
        m_CropData.iHelperType = 1;
        m_CropData.fHelperPortion = fRULE_OF_THIRDS;
        break;
    case 3:
        m_CropData.iHelperType = 2;
        m_CropData.fHelperPortion = fGOLDEN_RATIO;
        break;
    default:
        m_CropData.iHelperType = 0;
        m_CropData.fHelperPortion = -1.0f;
        break;
    }
    Update(3);
}

void CCropWindow::OnEnableCenter(bool on)
{
    std::cout << "CCropWindow::OnEnableCenter()-> " << (on ? 1 : 0) << std::endl;
    m_CropData.bHelperCenter = on;
    Update(3);
}

void CCropWindow::OnHelperFlipX(bool on)
{
    m_CropData.bHelperFlipX = on;
    Update(3);
}

void CCropWindow::OnHelperFlipY(bool on)
{
    m_CropData.bHelperFlipY = on;
    Update(3);
}

void CCropWindow::OnBackgroundChanged(bool on)
{
    m_CropData.bTextBackground = on;
    Update(3);
}

// Runs on every change of the text, so the preview follows the typing. Update(3) takes the focus
// from the ratio fields only, so the caption field keeps it.
void CCropWindow::OnSubTitleChanged(const QString& text)
{
    m_CropData.strText = text;
    Update(3);
}

// An id outside 0 to 2 is ignored, which keeps iTextSize usable as a button id in Reset.
void CCropWindow::OnSizeChanged(int id)
{
    if (id >= 0 && id <= 2) m_CropData.iTextSize = id;
    Update(3);
}

// Id 0 is bottom and id 1 is top, the same mapping Reset uses to check the button.
void CCropWindow::OnPositionChanged(int id)
{
    if (id == 0) m_CropData.bTextBottom = true;
    if (id == 1) m_CropData.bTextBottom = false;
    Update(3);
}

void CCropWindow::OnResetClicked() { Reset(); }

void CCropWindow::OnAccept() { accept(); }

void CCropWindow::OnReject() { reject(); }
