/*
 * Builds the scrollable mask panel and turns its widgets into edits of the selected mask in the
 * owner's mask container. Choosing a kind refills the sub-type list and announces its first entry
 * with SigSelected; the other slots then work on whatever mask the container holds as selected. A
 * slot that alters the mask or its settings ends in Changed, which recalculates the result before
 * it emits SigUpdate(1). State flows back through Update, which reads the container and sets the
 * sliders silently, so that a refresh does not start another edit.
 */
#include "CSePa_MaskControls.h"

#include <cmath>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "CComboBox.h"
#include "CPushButton.h"
#include "CRGB48ImageFile.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_Thumbnail.h"
#include "CShortcutHelper.h"
#include "CSlider.h"
#include "CTheme.h"
#include "GuiDrawing.h"
#include "HelperLog.h"
#include "IPrompt.h"
#include "SePa_PanelStyle.h"

namespace {

constexpr const char* kContext = "CSePa_MaskControls";

// One row per mask kind, in the order of s_pType: CreateTypeSelector reads both arrays with the
// same index, so a kind has to be moved in both.
struct SKindRow {
    const char* icon;
    const char* toolTip;
};
constexpr SKindRow kKinds[CSePa_MaskControls::kTypes] = {
    {"SP_ModeEffects", "tooltip Selective Painter Window Type Select Standard"},
    {"SP_ModeComposite", "tooltip Selective Painter Window Type Select Composite"},
    {"SP_ModeTexture", "tooltip Selective Painter Window Type Select Texture"},
};

// Indexed by the operation enum, not by screen position: CreateGeneralControls builds button i
// from row i and lays the buttons out afterwards in another order.
struct SOperationRow {
    const char* icon;
    const char* toolTip;
};
// The first six rows alternate light and strong for erode, dilate and smooth, the same pattern
// from which OnOperation computes the operation and its strength.
constexpr SOperationRow kOperations[CSePa_MaskControls::eOPERATION_COUNT] = {
    {"SP_ErodeSmall", "tooltip Selective Painter Window Erode Mask Light"},
    {"SP_ErodeLarge", "tooltip Selective Painter Window Erode Mask Strong"},
    {"SP_DilateSmall", "tooltip Selective Painter Window Dilate Mask Light"},
    {"SP_DilateLarge", "tooltip Selective Painter Window Dilate Mask Strong"},
    {"SP_SmoothLight", "tooltip Selective Painter Window Smooth Mask Light"},
    {"SP_SmoothStrong", "tooltip Selective Painter Window Smooth Mask Strong"},
    {"SP_MaskInvert", "tooltip Selective Painter Window Invert Mask"},
    {"SP_MaskClear", "tooltip Selective Painter Window Clear Mask"},
    {"SP_MaskCopy", "tooltip Selective Painter Window Copy Mask"},
    {"SP_MaskPaste", "tooltip Selective Painter Window Paste Mask"},
    {"SP_save_mask", "tooltip Selective Painter Window Save Mask"},
    {"SP_load_mask", "tooltip Selective Painter Window Load Mask"},
};

// The page sliders: label, tool tip, relative default (also the reset position) and the setting.
struct SSliderRow {
    const char* label;
    const char* toolTip;
    // A function, not a value: the default is fetched when createPageSlider builds the slider, so
    // the table needs no copy made during static initialisation.
    float (*reset)();
    // Through this member pointer OnPageSlider writes and UpdateTypeControls reads the setting of
    // a slider without a switch over the sliders.
    float SSePa_MaskParam::*field;
};
// Row i belongs to slider enum value i. The composite rows form one run and the texture rows the
// next, because setSliders in UpdateTypeControls and the loop in CreateTextureControls walk from a
// first to a last value.
const SSliderRow kSliders[CSePa_MaskControls::eSLIDER_COUNT] = {
    {"Zoom", "tooltip Selective Painter Window Composite Image Zoom", &SSePa_MaskParam::sCOM_DefaultZoomRel,
     &SSePa_MaskParam::fCOM_ZoomRel},
    {"Scroll horizontal", "tooltip Selective Painter Window Composite Image Scroll Horizontal",
     &SSePa_MaskParam::sCOM_DefaultScrollHRel, &SSePa_MaskParam::fCOM_ScrollHRel},
    {"Scroll vertical", "tooltip Selective Painter Window Composite Image Scroll Vertical",
     &SSePa_MaskParam::sCOM_DefaultScrollVRel, &SSePa_MaskParam::fCOM_ScrollVRel},
    {"Luminance", "tooltip Selective Painter Window Composite Image Luminance",
     &SSePa_MaskParam::sCOM_DefaultLuminanceRel, &SSePa_MaskParam::fCOM_LuminanceRel},
    {"Aspect", "tooltip Selective Painter Window Composite Image Aspect", &SSePa_MaskParam::sCOM_DefaultAspectRel,
     &SSePa_MaskParam::fCOM_AspectRel},
    {"Scale", "tooltip Selective Painter Window Texture Scale", &SSePa_MaskParam::sTXT_DefaultScaleRel,
     &SSePa_MaskParam::fTXT_ScaleRel},
    {"Specularity", "tooltip Selective Painter Window Texture Specularity",
     &SSePa_MaskParam::sTXT_DefaultSpecularityRel, &SSePa_MaskParam::fTXT_SpecularityRel},
    {"Luminance", "tooltip Selective Painter Window Texture Luminance", &SSePa_MaskParam::sTXT_DefaultLuminanceRel,
     &SSePa_MaskParam::fTXT_LuminanceRel},
    {"Image structure", "tooltip Selective Painter Window Texture Image Structure",
     &SSePa_MaskParam::sTXT_DefaultImageStructureRel, &SSePa_MaskParam::fTXT_ImageStructureRel},
    {"Distortion horizontal", "tooltip Selective Painter Window Texture Distortion Horizontal",
     &SSePa_MaskParam::sTXT_DefaultDistortHRel, &SSePa_MaskParam::fTXT_DistortHRel},
    {"Distortion vertical", "tooltip Selective Painter Window Texture Distortion Vertical",
     &SSePa_MaskParam::sTXT_DefaultDistortVRel, &SSePa_MaskParam::fTXT_DistortVRel},
    {"Color source", "tooltip Selective Painter Window Texture Color source",
     &SSePa_MaskParam::sTXT_DefaultColorSourceRel, &SSePa_MaskParam::fTXT_ColorSourceRel},
};

// The composite page lists aspect first, then the other four in table order.
constexpr int kCompositeOrder[] = {CSePa_MaskControls::eCOM_ASPECT, CSePa_MaskControls::eCOM_ZOOM,
                                   CSePa_MaskControls::eCOM_SCROLL_H, CSePa_MaskControls::eCOM_SCROLL_V,
                                   CSePa_MaskControls::eCOM_LUMINANCE};

// The item is one pixel wide at least and expands sideways, so it takes up the slack of a row and
// pushes the buttons on either side apart.
void addSpacer(QBoxLayout* layout)
{
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// A colour with alpha 0 gives a fully transparent icon. Inactive sub-types use that instead of no
// icon, so their names stay in line with those of the active ones.
QIcon filledIcon(const QColor& colour)
{
    QPixmap p(5, 5);
    p.fill(colour);
    return QIcon(p);
}

}  // namespace

// The panel's own kind index, which serves as button id and page order, is translated to the
// container's type through this array; its order is the order on screen.
const CSePa_MaskDescription::EType CSePa_MaskControls::s_pType[kTypes] = {
    CSePa_MaskDescription::eSTANDARD, CSePa_MaskDescription::eCOMPOSITE, CSePa_MaskDescription::eTEXTURE};

// ---- Page stack ----

CSePa_MaskControls::CTypeControlStack::CTypeControl::CTypeControl(QGroupBox* box, const ISePa_PanelOwner* owner)
    : QWidget(box), m_pGroupBox(box), m_pOwner(owner)
{
    // The style sheet in SetBackground selects by this name, which keeps the gradient off the
    // child widgets of the page.
    setObjectName("TypeControl");
    // An ignored height leaves the page out of the stack's size hint until ShowCurrentIndex makes
    // it the visible one.
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
}

// Paints the page as a darker slice of a gradient that runs over the whole group box. Top and
// bottom of the page become fractions of the box height: in a box of 400 pixels, a page at y 100
// with height 200 spans 0.25 to 0.75. A channel going from 100 to 60 is then 90 at the page's top
// and 70 at its bottom, before the darkening.
void CSePa_MaskControls::CTypeControlStack::CTypeControl::SetBackground()
{
    // The blank page has neither box nor owner and keeps its plain background.
    if (!m_pGroupBox || !m_pOwner) return;
    // The box takes the size of its present contents first, because the height and the page
    // position below are measured against it.
    m_pGroupBox->adjustSize();
    const int H = m_pGroupBox->height();
    // H is the divisor of both fractions.
    if (H <= 0) return;
    const int y = mapTo(m_pGroupBox, QPoint(0, 0)).y();
    const double t0 = double(y) / H, t1 = double(y + height()) / H;
    bool okA = false, okB = false;
    // The owner turns the style code into colour text, which is read as hex without blanks and
    // hash. If either text is not a hex number, the page keeps the style sheet it has.
    const QRgb a = m_pOwner->ReplaceStyleSheetCodes("STYLE_BOXCOLOR+1").trimmed().remove('#').toUInt(&okA, 16);
    const QRgb b = m_pOwner->ReplaceStyleSheetCodes("STYLE_BOXCOLOR").trimmed().remove('#').toUInt(&okB, 16);
    if (!okA || !okB) return;
    auto blend = [a, b](double t) {
        auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
        // A QColor built from a QRgb ignores the alpha bits and is opaque, so six hex digits,
        // which leave those bits at 0, do not make the page transparent.
        const QColor ca(a), cb(b);
        return QColor(mix(ca.red(), cb.red()), mix(ca.green(), cb.green()), mix(ca.blue(), cb.blue()),
                      mix(ca.alpha(), cb.alpha()))
            .darker(115);
    };
    const QColor top = blend(t0), bottom = blend(t1);
    setStyleSheet(
        QString("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                "#ColorStart, stop: 1 #ColorEnd); }")
            .replace("ColorStart", GUI::CTheme::RGBToHexString(top.red(), top.green(), top.blue(), 1.0f))
            .replace("ColorEnd", GUI::CTheme::RGBToHexString(bottom.red(), bottom.green(), bottom.blue(), 1.0f)));
}

// A new height moves the page's lower edge within the box, so the colours have to be worked out
// again.
void CSePa_MaskControls::CTypeControlStack::CTypeControl::resizeEvent(QResizeEvent* event)
{
    SetBackground();
    QWidget::resizeEvent(event);
}

// The box may have changed its height while the page was hidden; the colours are brought up to
// date before the page appears.
void CSePa_MaskControls::CTypeControlStack::CTypeControl::showEvent(QShowEvent* event)
{
    SetBackground();
    QWidget::showEvent(event);
}

CSePa_MaskControls::CTypeControlStack::CTypeControlStack(QWidget* parent) : QStackedWidget(parent)
{
    // Page 0 is empty and stands in while the selected mask is inactive. It shifts the kind pages
    // by one: kind index i is page i + 1.
    auto* blank = new CTypeControl(nullptr, nullptr);
    new QVBoxLayout(blank);
    blank->layout()->setContentsMargins(0, 0, 0, 0);
    addWidget(blank);
}

// Shows the page of the current kind, or the blank one when show is false. For kind index 1 that
// is page 2 or page 0; a kind index of -1 gives page 0 either way.
void CSePa_MaskControls::CTypeControlStack::ShowCurrentIndex(bool show)
{
    const int wanted = show ? m_iTypeIdx + 1 : 0;
    // UpdateControls calls this on each refresh; leaving early when the page is already up avoids
    // a new layout every time.
    if (wanted == currentIndex() || wanted < 0 || wanted >= count()) return;
    setCurrentIndex(wanted);
    // A stack is otherwise as high as its highest page. Only the wanted page may count, or a short
    // or blank page would leave a gap below it.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == wanted ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

// ---- Construction ----

CSePa_MaskControls::CSePa_MaskControls(ISePa_PanelOwner* owner, QWidget* parent)
    : CSePa_ControlBase<QScrollArea>(owner, parent),
      m_InactiveIcon(filledIcon(QColor(0, 0, 0, 0))),
      m_ActiveIcon(filledIcon(QColor(Qt::green))),
      m_vStandardOrder{0, 1, 2, 5, 3, 4, 7, 8, 9, 10, 11, 6}
{
    setFixedWidth(250);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* content = new QWidget();
    auto* outer = new QVBoxLayout(content);
    // The content widget keeps to its layout's size hint, so the scroll range follows when
    // ShowCurrentIndex swaps a high page for the blank one.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    if (!Platform::kWindowsSizes) outer->addSpacing(14);
    auto* box = new QGroupBox(tr("Mask control"), content);
    box->setFixedWidth(220);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(box);
    outer->addWidget(box);

    CreateTypeSelector(layout);
    layout->addSpacing(10);
    CreateSubTypeSelector(layout);
    CreateMaskControls(layout);
    CreateGeneralControls(layout);
    layout->addSpacing(10);
    // Comes after the other builders because it appends the page stack to the box's layout, below
    // the rows they have added.
    CreateTypeControls(box);
    // Handed over last, when the layout is complete: QScrollArea expects the widget's layout to
    // exist by then. The scroll area owns the widget from here on.
    setWidget(content);
}

// The panel is only the first parent: adding the button to a layout moves it under the widget that
// the layout belongs to.
GUI::CPushButton* CSePa_MaskControls::createButton(const char* icon, const char* toolTip, bool checkable)
{
    auto* b = new GUI::CPushButton(this);
    b->setFixedSize(SePa::kButtonSize, SePa::kButtonSize);
    b->setIcon(SePa::ThemeIcon(icon));
    b->setToolTip(SePa::ToolTip(kContext, toolTip));
    b->setCheckable(checkable);
    b->setChecked(false);
    return b;
}

// The label is translated here, at run time, so callers and the slider table pass the untranslated
// text.
GUI::CSlider* CSePa_MaskControls::createSlider(QBoxLayout* layout, const char* label, const char* toolTip, float reset)
{
    auto* s = new GUI::CSlider(this, tr(label), "-", "+");
    s->SetStyleSheet(SePa::kSliderColours);
    s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    s->SetResetValueFloat(reset);
    s->setToolTip(SePa::ToolTip(kContext, toolTip));
    layout->addWidget(s);
    return s;
}

// Needs m_vSliders at its full length, since the entry is assigned and not appended. The index is
// captured by value and tells OnPageSlider which setting the slider stands for.
void CSePa_MaskControls::createPageSlider(QBoxLayout* layout, int which)
{
    const SSliderRow& row = kSliders[which];
    GUI::CSlider* s = createSlider(layout, row.label, row.toolTip, row.reset());
    m_vSliders[which] = s;
    connect(s, &GUI::CSlider::SigValueChanged, this, [this, which] { OnPageSlider(which); });
}

void CSePa_MaskControls::CreateTypeSelector(QBoxLayout* layout)
{
    // A pass of its own, because the visibility of the first button already depends on the total.
    // The default index is set only while it is not valid, so the first offered kind keeps it.
    for (int i = 0; i < kTypes; ++i) {
        if (CSePa_MaskTable::Offered(s_pType[i]) <= 0) continue;
        ++m_uiNumEnabledTypes;
        if (!IsTypeIdxValid(m_iDefaultTypeIdx)) m_iDefaultTypeIdx = i;
    }
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // The button id is the kind index. Pressing the button that is already checked also fires
    // this; OnTypeSelected drops the repeat.
    connect(group, &QButtonGroup::idPressed, this, qOverload<int>(&CSePa_MaskControls::OnTypeSelected));
    for (int i = 0; i < kTypes; ++i) {
        auto* b = new QPushButton(this);
        b->setFixedSize(SePa::kButtonSize, SePa::kButtonSize);
        b->setIcon(SePa::ThemeIcon(kKinds[i].icon));
        b->setToolTip(SePa::ToolTip(kContext, kKinds[i].toolTip));
        b->setCheckable(true);
        b->setChecked(false);
        // With a single kind there is nothing to choose and no button shows. Buttons are still
        // created for kinds that are not offered, so that m_vTypeButtons[i] belongs to kind i:
        // with standard and texture offered, buttons 0 and 2 are visible.
        b->setVisible(m_uiNumEnabledTypes >= 2 && CSePa_MaskTable::Offered(s_pType[i]) > 0);
        group->addButton(b, i);
        m_vTypeButtons.append(b);
        row->addWidget(b);
    }
    row->addItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CSePa_MaskControls::CreateSubTypeSelector(QBoxLayout* layout)
{
    m_pSubTypeSelector = new GUI::CComboBox(this);
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(SePa::ToolTip(kContext, "tooltip Selective Painter Window Subtype Selector"));
    layout->addWidget(m_pSubTypeSelector);
    connect(m_pSubTypeSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CSePa_MaskControls::OnSubTypeSelected);
}

void CSePa_MaskControls::CreateMaskControls(QBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_pActivate = new GUI::CPushButton(this);
    m_pActivate->setFixedSize(SePa::kButtonSize, SePa::kButtonSize);
    m_pActivate->setCheckable(true);
    m_pActivate->setChecked(false);
    m_pActivate->setToolTip(SePa::ToolTip(kContext, "tooltip Selective Painter Window Activate Mask"));
    row->addWidget(m_pActivate, 0, Qt::AlignLeft);
    // The signal arrives after the button's check state has flipped, so OnActivate can read the
    // new state from the button.
    connect(m_pActivate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
    m_pIntensity = createSlider(row, "Intensity", "tooltip Selective Painter Window Mask Intensity",
                                SSePa_MaskParam::sDefaultIntensityRel());
    connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
    m_pRemove = createButton("SP_RemoveMask", "tooltip Selective Painter Window Remove Mask");
    row->addWidget(m_pRemove, 0, Qt::AlignRight);
    connect(m_pRemove, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
}

void CSePa_MaskControls::CreateGeneralControls(QBoxLayout* layout)
{
    layout->addSpacing(10);
    auto* block = new QVBoxLayout();
    layout->addLayout(block);
    // The buttons are created in enum order first, so that m_vOperations can be indexed by the
    // enum; the three rows below then pick them in screen order.
    for (int i = 0; i < eOPERATION_COUNT; ++i)
        m_vOperations.append(createButton(kOperations[i].icon, kOperations[i].toolTip));

    auto* row1 = new QHBoxLayout();
    block->addLayout(row1);
    m_pUndo = createButton("SP_Undo", "tooltip Selective Painter Window Undo");
    row1->addWidget(m_pUndo, 0, Qt::AlignLeft);
    addSpacer(row1);
    row1->addWidget(m_vOperations[eINVERT], 0, Qt::AlignRight);
    row1->addWidget(m_vOperations[eCLEAR], 0, Qt::AlignRight);
    connect(m_pUndo, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_vOperations[eINVERT], &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_vOperations[eCLEAR], &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);

    auto* row2 = new QHBoxLayout();
    block->addLayout(row2);
    auto* mapper = new QSignalMapper(this);
    // Places three pairs with a spacer between them: 0 and 1, 2 and 3, 4 and 5. The even button is
    // aligned right and the odd one left, which keeps the two of a pair together. The mapper hands
    // the same index to OnOperation.
    for (int i = eERODE_LIGHT; i <= eSMOOTH_STRONG; ++i) {
        if (i > 0 && i % 2 == 0) addSpacer(row2);
        row2->addWidget(m_vOperations[i], 0, i % 2 == 0 ? Qt::AlignRight : Qt::AlignLeft);
        mapper->setMapping(m_vOperations[i], i);
        connect(m_vOperations[i], &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &CSePa_MaskControls::OnOperation);

    auto* row3 = new QHBoxLayout();
    block->addLayout(row3);
    const int margin = Platform::kWindowsSizes ? 32 : 38;
    row3->addSpacing(margin);
    row3->addWidget(m_vOperations[eCOPY], 0, Qt::AlignLeft);
    row3->addWidget(m_vOperations[ePASTE], 0, Qt::AlignLeft);
    addSpacer(row3);
    row3->addWidget(m_vOperations[eSAVE], 0, Qt::AlignRight);
    row3->addWidget(m_vOperations[eLOAD], 0, Qt::AlignRight);
    row3->addSpacing(margin);
    connect(m_vOperations[eCOPY], &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    connect(m_vOperations[ePASTE], &QPushButton::clicked, this, &CSePa_MaskControls::OnPaste);
    connect(m_vOperations[eSAVE], &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_vOperations[eLOAD], &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
}

void CSePa_MaskControls::CreateTypeControls(QGroupBox* box)
{
    // Sized before the pages are built, as createPageSlider assigns by index.
    m_vSliders.fill(nullptr, eSLIDER_COUNT);
    m_pTypeStack = new CTypeControlStack();
    m_pTypeStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    box->layout()->addWidget(m_pTypeStack);
    for (int i = 0; i < kTypes; ++i) {
        // Pages are added in the order of s_pType behind the blank one, which ShowCurrentIndex
        // relies on.
        auto* page = new CTypeControlStack::CTypeControl(box, m_pOwner);
        auto* layout = new QVBoxLayout(page);
        m_pTypeStack->addWidget(page);
        switch (s_pType[i]) {
        case CSePa_MaskDescription::eSTANDARD: CreateStandardControls(layout); break;
        case CSePa_MaskDescription::eCOMPOSITE: CreateCompositeControls(layout); break;
        default: CreateTextureControls(layout); break;
        }
        // An empty page gives up its margins too, so it takes no height when it is shown for an
        // active mask.
        if (layout->count() == 0) layout->setContentsMargins(0, 0, 0, 0);
    }
}

// The null button pointer makes CreateCommonControls return at once, so the standard page stays
// empty.
void CSePa_MaskControls::CreateStandardControls(QBoxLayout* layout) { CreateCommonControls(layout, nullptr); }

// Appends a Defaults button and returns it through the pointer. Composite and texture page each
// get their own, which UpdateTypeControls enables separately, while both share one slot that
// resets the selected mask.
void CSePa_MaskControls::CreateCommonControls(QBoxLayout* layout, GUI::CPushButton** button)
{
    if (!layout || !button) return;
    // The gap is there to set the button off from controls above it; a page without any needs
    // none.
    if (layout->count() > 0) layout->addSpacing(20);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    *button = createButton("SP_ToDefault", "tooltip Selective Painter Window Defaults");
    row->addWidget(*button, 0, Qt::AlignLeft);
    connect(*button, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

void CSePa_MaskControls::CreateCompositeControls(QBoxLayout* layout)
{
    m_pCOM_Image = new CSePa_Thumbnail(true, this);
    m_pCOM_Image->SetFixedSize(Helper::CSize(165, 123));
    m_pCOM_Image->setToolTip(SePa::ToolTip(kContext, "tooltip Selective Painter Window Composite Image Selector"));
    layout->addWidget(m_pCOM_Image, 0, Qt::AlignHCenter);
    connect(m_pCOM_Image, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    addSpacer(row);
    m_pTiling = createButton("SP_Tiling", "tooltip Selective Painter Window Composite Image Tiling", true);
    m_pAutoAspect = createButton("SP_AspectLock", "tooltip Selective Painter Window Composite Image Auto Aspect", true);
    row->addWidget(m_pTiling, 0, Qt::AlignLeft);
    row->addWidget(m_pAutoAspect, 0, Qt::AlignLeft);
    addSpacer(row);
    connect(m_pTiling, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pAutoAspect, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);

    // The order on the page differs from the enum order, but each slider is still stored under its
    // enum value, so the other methods are unaffected.
    for (int which : kCompositeOrder) createPageSlider(layout, which);
    CreateCommonControls(layout, &m_pCOM_Defaults);
}

void CSePa_MaskControls::CreateTextureControls(QBoxLayout* layout)
{
    m_pTXT_Texture = new CSePa_Thumbnail(true, this);
    m_pTXT_Texture->SetFixedSize(Helper::CSize(123, 123));
    m_pTXT_Texture->setToolTip(SePa::ToolTip(kContext, "tooltip Selective Painter Window Texture Selector"));
    layout->addWidget(m_pTXT_Texture, 0, Qt::AlignHCenter);
    connect(m_pTXT_Texture, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    for (int which = eTXT_SCALE; which <= eTXT_COLOR_SOURCE; ++which) createPageSlider(layout, which);
    CreateCommonControls(layout, &m_pTXT_Defaults);
}

// Goes through the button's click, which does nothing while the button is disabled. The shortcut
// thus obeys the state that UpdateControls gives the undo button.
void CSePa_MaskControls::CreateShortcuts(CShortcutHelper* shortcuts)
{
    if (!shortcuts) return;
    if (QShortcut* s = shortcuts->CreateShortcut(this, "undo"))
        connect(s, &QShortcut::activated, m_pUndo, &QPushButton::click);
}

// ---- Kinds and sub-types ----

int CSePa_MaskControls::MapToSubTypeIdx(int iTypeIdx, unsigned int i) const
{
    // Turns a list position into a sub-type index. Only the standard kind is reordered: position 3
    // gives sub-type 5 and position 11 gives sub-type 6. An invalid kind, or a position past the
    // end of the standard order, gives -1.
    if (!IsTypeIdxValid(iTypeIdx)) return -1;
    if (s_pType[iTypeIdx] != CSePa_MaskDescription::eSTANDARD) return int(i);
    return i < unsigned(m_vStandardOrder.size()) ? int(m_vStandardOrder[int(i)]) : -1;
}

// Composite and texture slots are numbered from 1 for the user, so sub-type 0 uses the number 1;
// the standard kind has a name key per sub-type. An index outside the kind's slots yields the
// placeholder text.
QString CSePa_MaskControls::SubTypeName(int iTypeIdx, unsigned int subTypeIdx)
{
    if (!IsTypeIdxValid(iTypeIdx) || subTypeIdx >= unsigned(CSePa_MaskTable::Slots(s_pType[iTypeIdx])))
        return "___UNKNOWN___";
    switch (s_pType[iTypeIdx]) {
    case CSePa_MaskDescription::eCOMPOSITE: return tr("mask_composite_%1").arg(subTypeIdx + 1);
    case CSePa_MaskDescription::eTEXTURE: return tr("mask_texture_%1").arg(subTypeIdx + 1);
    default: return tr(CSePa_MaskTable::NameKey(s_pType[iTypeIdx], subTypeIdx));
    }
}

// Each time the panel is shown it goes back to the default kind and that kind's first offered
// sub-type.
void CSePa_MaskControls::showEvent(QShowEvent* event)
{
    InitTypeSelector();
    QScrollArea::showEvent(event);
}

void CSePa_MaskControls::InitTypeSelector()
{
    // The index is still invalid when no kind is offered; then nothing gets selected.
    if (!IsTypeIdxValid(m_iDefaultTypeIdx)) return;
    m_vTypeButtons[m_iDefaultTypeIdx]->setChecked(true);
    OnTypeSelected(m_iDefaultTypeIdx, true);
}

// bForce lets InitTypeSelector run the whole selection again although the kind is already current;
// a press on the current kind's button is ignored.
void CSePa_MaskControls::OnTypeSelected(int iTypeIdx, bool bForce)
{
    if (!IsTypeIdxValid(iTypeIdx) || (!bForce && iTypeIdx == m_pTypeStack->TypeIdx())) return;
    // Has to come first: both Init calls read the kind back through TypeIdx.
    m_pTypeStack->SetCurrentIndex(iTypeIdx);
    InitSubTypeSelector();
    InitTypeControls();
    emit SigUpdate(0);
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    // Clearing and filling the box moves its current index, and those changes must not reach
    // OnSubTypeSelected. Only the box is blocked, so the direct call below still emits the panel's
    // own signals, once per refill. The former state is put back at the end in case a caller had
    // already blocked the box.
    const bool blocked = m_pSubTypeSelector->blockSignals(true);
    m_pSubTypeSelector->clear();
    const int typeIdx = m_pTypeStack->TypeIdx();
    if (IsTypeIdxValid(typeIdx)) {
        const CSePa_MaskDescription::EType type = s_pType[typeIdx];
        const int max = CSePa_MaskTable::Slots(type);
        m_pSubTypeSelector->setMaxVisibleItems(max);
        for (int i = 0; i < max; ++i) {
            const int s = MapToSubTypeIdx(typeIdx, unsigned(i));
            // Sub-types that are not offered leave no gap, so rows and sub-type indices drift
            // apart; that is why the index is stored as item data. If sub-type 1 of a texture is
            // missing, sub-type 2 sits in row 1.
            if (s < 0 || !CSePa_MaskTable::IsOffered(type, unsigned(s))) continue;
            m_pSubTypeSelector->addItem(QIcon(), SubTypeName(typeIdx, unsigned(s)), s);
        }
        if (m_pSubTypeSelector->count() > 0) {
            m_pSubTypeSelector->setCurrentIndex(0);
            OnSubTypeSelected(0);
        }
    }
    m_pSubTypeSelector->blockSignals(blocked);
}

// Takes the sub-type from the item data, not from the row. It edits no mask itself: it reports the
// choice with SigSelected and then asks for painting to stop.
void CSePa_MaskControls::OnSubTypeSelected(int iCBIdx)
{
    const int typeIdx = m_pTypeStack->TypeIdx();
    if (!IsTypeIdxValid(typeIdx) || iCBIdx < 0 || iCBIdx >= m_pSubTypeSelector->count()) return;
    const CSePa_MaskDescription mask(s_pType[typeIdx], m_pSubTypeSelector->itemData(iCBIdx).toUInt());
    Helper::WriteLine(QString("SelectivePainterGroup::OnSubTypeSelected() -> Type: %1   Index: %2")
                          .arg(int(mask.Type()))
                          .arg(mask.SubTypeIdx()));
    emit SigSelected(mask);
    emit SigStopPainting();
}

// Empties the new kind's thumbnail so that it does not go on showing the picture of the mask
// selected before; the next UpdateTypeControls fills it from the settings.
void CSePa_MaskControls::InitTypeControls()
{
    const int typeIdx = m_pTypeStack->TypeIdx();
    if (!IsTypeIdxValid(typeIdx)) return;
    if (s_pType[typeIdx] == CSePa_MaskDescription::eCOMPOSITE) m_pCOM_Image->Clear();
    if (s_pType[typeIdx] == CSePa_MaskDescription::eTEXTURE) m_pTXT_Texture->Clear();
}

// ---- Refreshing ----

void CSePa_MaskControls::Update()
{
    if (!m_pOwner) return;
    const int typeIdx = m_pTypeStack->TypeIdx();
    if (IsTypeIdxValid(typeIdx)) {
        CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
        // The whole list is marked, not just the selected entry, so the user sees which sub-types
        // of this kind are active.
        for (int i = 0; i < m_pSubTypeSelector->count(); ++i) {
            const CSePa_MaskDescription mask(s_pType[typeIdx], m_pSubTypeSelector->itemData(i).toUInt());
            if (!mask.IsValid()) continue;
            m_pSubTypeSelector->setItemIcon(i, masks.GetParam(mask).bActive ? m_ActiveIcon : m_InactiveIcon);
        }
    }
    UpdateControls();
    CSePa_ControlBase<QScrollArea>::Update();
}

// Uses the owner without a check of its own; Update has made sure of it before the call.
void CSePa_MaskControls::UpdateControls()
{
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    // A copy, so the widgets below are set from one state of the settings.
    const SSePa_MaskParam param = masks.GetSelectedMaskParam();
    const bool active = param.bActive;
    // The mask contents are looked at only when the mask is active.
    const bool occupied = active && masks.AccessSelectedMask().IsOccupied();

    m_pActivate->SetChecked(active, true);
    m_pActivate->setIcon(SePa::ThemeIcon(active ? "SP_MaskActive" : "SP_MaskInActive"));
    m_pActivate->setEnabled(true);
    // Without the silent flag the refresh would end in OnIntensity, which recalculates the result
    // and asks for another refresh.
    m_pIntensity->SetValueFloat(param.fIntensityRel, true);
    m_pIntensity->SetEnabled(active);
    m_pTypeStack->ShowCurrentIndex(active);
    m_pRemove->setEnabled(active);
    // These work on mask contents and need an occupied mask. Invert needs only an active one,
    // paste depends on the clipboard alone, and load is open even for an inactive mask.
    for (int i : {eCOPY, eCLEAR, eSAVE, eERODE_LIGHT, eERODE_STRONG, eDILATE_LIGHT, eDILATE_STRONG, eSMOOTH_LIGHT,
                  eSMOOTH_STRONG})
        m_vOperations[i]->setEnabled(occupied);
    m_vOperations[ePASTE]->setEnabled(masks.IsClipboardAvailable());
    m_pUndo->setEnabled(active && masks.IsUndoAvailable());
    m_vOperations[eINVERT]->setEnabled(active);
    m_vOperations[eLOAD]->setEnabled(true);
    UpdateTypeControls(param);
}

void CSePa_MaskControls::UpdateTypeControls(const SSePa_MaskParam& param)
{
    const int typeIdx = m_pTypeStack->TypeIdx();
    if (!IsTypeIdxValid(typeIdx)) return;
    const bool active = param.bActive;
    // The yardstick is a newly constructed set of settings; the Defaults buttons are enabled only
    // when AreParamModified reports a difference from it.
    const bool modified = param.AreParamModified(SSePa_MaskParam(SSePa_ParamBase::EType(0), unsigned(-1)));
    auto setSliders = [&](int first, int last, bool enabled) {
        for (int i = first; i <= last; ++i) {
            // The table lookup binds tighter than the member access through the pointer, so the
            // field is fetched first and then applied to param.
            m_vSliders[i]->SetValueFloat(param.*kSliders[i].field, true);
            m_vSliders[i]->SetEnabled(enabled);
        }
    };
    switch (s_pType[typeIdx]) {
    case CSePa_MaskDescription::eCOMPOSITE: {
        // The path doubles as the sign that a picture is loaded: LoadImage sets it only after a
        // successful read. Without it everything on the page but the thumbnail is disabled, and a
        // click there loads one.
        const bool loaded = !param.strCOM_ImagePath.isEmpty();
        if (loaded) {
            const CSePa_MaskDescription& mask = m_pOwner->MaskContainer().SelectedMask();
            CSePa_ImageContainer::Buffer& image = m_pOwner->ImageContainer().AccessCompositeImage(mask.SubTypeIdx());
            m_pCOM_Image->Set(Helper::SImageMetric(image.Data(), image.Size()));
        } else {
            m_pCOM_Image->Clear();
        }
        const bool enabled = active && loaded;
        setSliders(eCOM_ZOOM, eCOM_ASPECT, enabled);
        // Must follow setSliders, which enables the aspect slider along with the others. While the
        // automatic aspect is on, the slider shows its value but cannot be moved.
        m_vSliders[eCOM_ASPECT]->SetEnabled(enabled && !param.bCOM_AutoAspect);
        m_pTiling->SetChecked(param.bCOM_Tiling, true);
        m_pAutoAspect->SetChecked(param.bCOM_AutoAspect, true);
        m_pCOM_Image->setEnabled(active);
        m_pTiling->setEnabled(enabled);
        m_pAutoAspect->setEnabled(enabled);
        m_pCOM_Defaults->setEnabled(enabled && modified);
        break;
    }
    case CSePa_MaskDescription::eTEXTURE: {
        m_pTXT_Texture->Set(param.iTXT_TextureIdx, false);
        // A negative index means that no texture is chosen; the thumbnail stays clickable so that
        // one can be picked.
        const bool enabled = active && param.iTXT_TextureIdx >= 0;
        setSliders(eTXT_SCALE, eTXT_COLOR_SOURCE, enabled);
        m_pTXT_Texture->setEnabled(active);
        m_pTXT_Defaults->setEnabled(enabled && modified);
        break;
    }
    default: break;
    }
}

// ---- Mask row and operations ----

void CSePa_MaskControls::Recalculate() { m_pOwner->RecalculateResult(); }

// The result is recalculated before the signal goes out, so whoever rebuilds the picture on it
// finds the new result.
void CSePa_MaskControls::Changed()
{
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnActivate()
{
    m_pOwner->MaskContainer().GetSelectedMaskParam().bActive = m_pActivate->isChecked();
    Changed();
}

void CSePa_MaskControls::OnIntensity()
{
    m_pOwner->MaskContainer().GetSelectedMaskParam().fIntensityRel = m_pIntensity->GetValueFloat();
    Changed();
}

// Takes no snapshot of the present mask first. If nothing could be restored, the result is left
// alone and only a refresh without a picture flag is requested.
void CSePa_MaskControls::OnUndo()
{
    if (m_pOwner->MaskContainer().CopyUndoToSelectedMask())
        Changed();
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::OnInvert()
{
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    // The snapshot must be taken before the mask is altered, or undo would bring back the inverted
    // mask.
    masks.CopySelectedMaskToUndo();
    masks.InvertSelectedMask();
    Changed();
}

void CSePa_MaskControls::OnClear()
{
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    // Taken first for the same reason: afterwards there would be only an empty mask to save.
    masks.CopySelectedMaskToUndo();
    masks.ClearSelectedMask();
    Changed();
}

// Splits the index into operation and strength: 3 / 2 is 1, which picks dilate, and the remainder
// 1 means strong; index 4 gives smooth, light. The range check keeps kOps from being read past its
// end.
void CSePa_MaskControls::OnOperation(int iIdx)
{
    if (iIdx < eERODE_LIGHT || iIdx > eSMOOTH_STRONG) return;
    static constexpr CSePa_MaskContainer::EMaskOperations kOps[] = {
        CSePa_MaskContainer::eERODE, CSePa_MaskContainer::eDILATE, CSePa_MaskContainer::eSMOOTH};
    PerformOperation(kOps[iIdx / 2], iIdx % 2 == 1);
}

// The snapshot precedes the operation, and the result is recalculated only if the container
// reports that the operation was carried out.
void CSePa_MaskControls::PerformOperation(CSePa_MaskContainer::EMaskOperations operation, bool strong)
{
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    masks.CopySelectedMaskToUndo();
    if (masks.PerformOnSelectedMask(operation, strong)) Changed();
}

void CSePa_MaskControls::OnCopy()
{
    m_pOwner->MaskContainer().CopySelectedMaskToClipboard();
    emit SigUpdate(0);
}

// A failed paste leaves the result as it is but still requests a refresh, because the undo
// snapshot was taken beforehand and the undo button may have to change.
void CSePa_MaskControls::OnPaste()
{
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    masks.CopySelectedMaskToUndo();
    if (masks.CopyClipboardToSelectedMask())
        Changed();
    else
        emit SigUpdate(0);
}

void CSePa_MaskControls::OnSave()
{
    m_pOwner->MaskContainer().SaveSelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnLoad()
{
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    // Taken before it is known whether a file will be loaded, since loading replaces the mask
    // contents directly.
    masks.CopySelectedMaskToUndo();
    if (masks.LoadToSelectedMask())
        Changed();
    else
        emit SigUpdate(0);
}

// Takes away picture, settings and mask contents together. Unlike OnClear it empties the undo
// store instead of filling it, so the undo button does not bring the mask back.
void CSePa_MaskControls::OnRemove()
{
    Helper::WriteLine("CSePa_MaskControls::OnRemove()");
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    if (!masks.IsMaskSelected()) return;
    if (m_pOwner->SafetyQuestions()) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eQuestion;
        q.title = tr("Maske Löschen");
        q.text = tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?");
        q.buttons = {tr("Ja"), tr("Nein")};
        q.defaultButton = 1;
        q.escapeButton = 1;
        // Answers are button positions: 0 is the first button and confirms. The default and the
        // escape button are both 1, so pressing Enter or Escape keeps the mask.
        if (m_pOwner->Prompt().Ask(q) != 0) return;
    } else {
        Helper::WriteLine("CSePa_MaskControls::OnRemove() -> Security query suppressed.");
    }
    RemoveImage();
    masks.ClearUndo();
    masks.GetSelectedMaskParam().Reset();
    masks.ClearSelectedMask();
    Changed();
}

// ---- Page slots ----

void CSePa_MaskControls::OnPageSlider(int which)
{
    // Guards the lookups in kSliders and m_vSliders, which both have eSLIDER_COUNT entries.
    if (which < 0 || which >= eSLIDER_COUNT) return;
    m_pOwner->MaskContainer().GetSelectedMaskParam().*kSliders[which].field = m_vSliders[which]->GetValueFloat();
    Changed();
}

void CSePa_MaskControls::COM_OnTiling()
{
    m_pOwner->MaskContainer().GetSelectedMaskParam().bCOM_Tiling = m_pTiling->isChecked();
    Changed();
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    m_pOwner->MaskContainer().GetSelectedMaskParam().bCOM_AutoAspect = m_pAutoAspect->isChecked();
    Changed();
}

// Shared by the Defaults buttons of both pages; it acts on the settings of the selected mask and
// leaves the mask contents alone.
void CSePa_MaskControls::Common_OnDefaults()
{
    Helper::WriteLine("CSePa_MaskControls::Common_OnDefaults()");
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    if (!masks.IsMaskSelected()) return;
    masks.GetSelectedMaskParam().SetParamDefaults();
    Changed();
}

// Cancelling the file dialog or a failed read ends here without a recalculation.
void CSePa_MaskControls::COM_OnImageClicked()
{
    if (!LoadImage()) return;
    // Same buffer, same size: without clearing the thumbnail would keep the old picture.
    m_pCOM_Image->Clear();
    Changed();
}

// Reads a chosen picture into the selected composite slot's buffer. True means that buffer and
// settings are both filled; false covers a mask of another kind, a cancelled dialog, an unusable
// buffer and a failed read.
bool CSePa_MaskControls::LoadImage()
{
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    const CSePa_MaskDescription mask = masks.SelectedMask();
    // The sub-type index picks a slot among the composite pictures, so a mask of another kind must
    // not get past this point.
    if (!mask.IsValid() || mask.Type() != CSePa_MaskDescription::eCOMPOSITE) return false;
    const QString path = m_pOwner->ImageFileDialog();
    if (path.isEmpty()) return false;
    CSePa_ImageContainer::Buffer& image = m_pOwner->ImageContainer().AccessCompositeImage(mask.SubTypeIdx());
    if (!image.IsUsable()) return false;
    SSePa_MaskParam& param = masks.GetSelectedMaskParam();
    int width = 0, height = 0;
    // The buffer's own width and height go in as the target; the width and height that come back
    // are kept below as the original size.
    const int status =
        m_pOwner->LoadImageToRGB48Buffer(path, image.Width(), image.Height(), image.Data(), &width, &height);
    // A null name stands for success; otherwise the name goes into the log in place of the
    // picture's size and path.
    const char* failure = CRGB48ImageFile::FailureName(status);
    const QString what =
        !failure ? QString("Size: %1 / %2   File: %3").arg(width).arg(height).arg(path) : QString(failure);
    Helper::WriteLine("CSePa_MaskControls::LoadImage() -> " + what);
    if (failure) return false;
    // Only a picture that was read names the slot's file, so a failed read changes nothing.
    param.strCOM_ImagePath = path;
    param.iCOM_OriginalWidth = width;
    param.iCOM_OriginalHeight = height;
    image.SetOccupied(true);
    return true;
}

// Puts the checkerboard into the slot's buffer instead of freeing it. The settings, including the
// file path, are not touched here; OnRemove resets them. Masks of other kinds have no such slot
// and are skipped.
void CSePa_MaskControls::RemoveImage()
{
    const CSePa_MaskDescription mask = m_pOwner->MaskContainer().SelectedMask();
    if (!mask.IsValid() || mask.Type() != CSePa_MaskDescription::eCOMPOSITE) return;
    CSePa_ImageContainer::Buffer& image = m_pOwner->ImageContainer().AccessCompositeImage(mask.SubTypeIdx());
    if (!image.IsUsable()) return;
    Helper::WriteLine("CSePa_MaskControls::RemoveImage()");
    image.SetCheckerboard();
}

// Changes nothing itself: it announces the current index, and OnTextureSelected takes in the
// choice.
void CSePa_MaskControls::TXT_OnTextureClicked()
{
    emit SigSelectTexture(m_pOwner->MaskContainer().GetSelectedMaskParam().iTXT_TextureIdx);
}

void CSePa_MaskControls::OnTextureSelected(int iTextureIdx)
{
    SSePa_MaskParam& param = m_pOwner->MaskContainer().GetSelectedMaskParam();
    // Choosing the same texture again costs no recalculation.
    if (param.iTXT_TextureIdx == iTextureIdx) return;
    param.iTXT_TextureIdx = iTextureIdx;
    Changed();
}
