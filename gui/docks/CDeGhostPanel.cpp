/*
 * Builds one group box for two hosts and moves its state in and out as SDeGhostSettings. The host
 * given to the constructor selects the object names, the translation context, the tooltip frame,
 * the slider looks and whether there is an optimize button. No signal is connected here: after a
 * click on the group's check or the local box, the host has to call UpdateMethodEnabled itself,
 * while SetValues does so on its own.
 */
#include "CDeGhostPanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "CComboBox.h"
#include "GuiDrawing.h"
#include "HDRInfoDialog.h"
#include "HDRSlider.h"

namespace {

// Bounds the text table, the visible entries and the index check in SetValues, so a new method
// needs this count raised too.
constexpr int kMethods = 4;
// The position in this table is the value carried in SDeGhostSettings::method, so reordering the
// entries changes what existing settings select. QT_TR_NOOP only marks the texts; text()
// translates them when the combo box is filled.
const char* const kMethodTexts[kMethods] = {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                                            QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")};

// The names of the controls in each host: group, optimize button, local bitmaps, method, intensity,
// sharpness, panorama (null: none). The load-options dialog's are its rawdev.ini keys.
struct Names {
    const char* group;
    const char* optimize;
    const char* local;
    const char* method;
    const char* blend;
    const char* strength;
    const char* panorama;
};
constexpr Names kDockNames{"deGhostGroup", "deGhostOptimize", "deGhostLocal", "deGhostMethod",
                           "deGhostBlend", "deGhostStrength", nullptr};
// The entries follow the field order of Names: m_pDeGhostBlendSlider is the intensity,
// m_pDeGhostSlider the sharpness. Since the names serve as keys, renaming one would cut off the
// value stored under it.
constexpr Names kDialogNames{"m_pDeGhostGroupBox",        nullptr,
                             "m_pDeGhostLocalCheckBox",   "m_pDeGhostLocalComboBox",
                             "m_pDeGhostBlendSlider",     "m_pDeGhostSlider",
                             "m_pDeGhostPanoramaCheckBox"};

// A null name leaves the object unnamed, as with the dock's panorama box.
void name(QObject* object, const char* objectName)
{
    if (objectName) object->setObjectName(QString::fromLatin1(objectName));
}

}  // namespace

CDeGhostPanel::CDeGhostPanel(EHost host, QWidget* parent) : QGroupBox(parent), m_host(host)
{
    const bool dock = host == EHost::eOperatorDock;
    const Names& names = dock ? kDockNames : kDialogNames;
    setTitle(text("Geisterbildkorrektur"));
    name(this, names.group);
    // Qt checks a group box when it becomes checkable, so de-ghosting starts on until the host
    // sets values. While it is unchecked Qt disables the controls inside.
    setCheckable(true);
    setToolTip(tip("RAW DeGhost Groupbox"));
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    if (dock) {
        layout->setContentsMargins(4, 9, 4, 9);
        m_pOptimizeButton = new QPushButton(QIcon::fromTheme(QStringLiteral("DeGhostAutoPlay")),
                                            QStringLiteral("  ") + text("Automatisch optimieren"), this);
        name(m_pOptimizeButton, names.optimize);
        m_pOptimizeButton->setFixedSize(226, 24);
        m_pOptimizeButton->setToolTip(tip("Tooltip DeGhost Optmize Button"));
        auto* row = new QHBoxLayout;
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(m_pOptimizeButton);
        layout->addLayout(row);
    }

    m_pLocalCheckBox = new QCheckBox(text("use local MTB"), this);
    name(m_pLocalCheckBox, names.local);
    m_pLocalCheckBox->setToolTip(tip("tooltip use local MTB"));
    m_pMethodComboBox = new GUI::CComboBox(this);
    name(m_pMethodComboBox, names.method);
    m_pMethodComboBox->setFixedHeight(24);
    m_pMethodComboBox->setToolTip(tip("LocalMTB Method"));
    for (const char* method : kMethodTexts) m_pMethodComboBox->addItem(text(method));
    GUI::FixWidthForTexts(m_pMethodComboBox, 130);
    m_pMethodComboBox->setMaxVisibleItems(kMethods);
    // Preselects "Menschen/Tiere", counted from 0, until SetValues brings another method.
    m_pMethodComboBox->setCurrentIndex(2);
    auto* local = new QHBoxLayout;
    local->addWidget(m_pLocalCheckBox);
    if (dock) {
        // The local box starts unchecked, so the dock's method starts disabled. In the dialog it
        // stays enabled until the first UpdateMethodEnabled.
        m_pMethodComboBox->setEnabled(false);
        local->addWidget(m_pMethodComboBox);
    } else {
        local->addWidget(m_pMethodComboBox, 0, Qt::AlignRight);
    }
    layout->addLayout(local);

    // The dock's sliders show their scales as gradients, the dialog's are plain; both centre at the middle whole
    // value (intensity 100, sharpness 50).
    const QString blendLook = dock ? QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf") : QString();
    const QString strengthLook =
        dock ? QStringLiteral(
                   "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 "
                   "#3f3f3f, stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, "
                   "stop:0.95 #ffffff, stop:1.00 #3f3f3f")
             : QString();
    m_pBlendSlider = new HDRSlider(this, text("Intensität"), text("schwach"), text("stark"), QStringLiteral("%"), 0,
                                   200, 5, 1, false, blendLook, false);
    name(m_pBlendSlider, names.blend);
    m_pBlendSlider->setToolTip(tip("RAW DeGhost Slider Intensität"));
    m_pStrengthSlider = new HDRSlider(this, text("Schärfe"), text("weich"), text("scharf"), QStringLiteral("%"), 1, 100,
                                      5, 1, false, strengthLook, false);
    name(m_pStrengthSlider, names.strength);
    m_pStrengthSlider->setToolTip(tip("RAW DeGhost Slider Schärfe"));
    for (HDRSlider* s : {m_pBlendSlider, m_pStrengthSlider}) {
        // The centre has to be set before the slider can jump to it. Half of 0 to 200 is 100; half
        // of 1 to 100 is 50.5, which ends at the whole value 50.
        s->SetCenterValueF(0.5f);
        s->SetToCenterValue();
        layout->addWidget(s);
    }
    m_pPanoramaCheckBox = new QCheckBox(text("panorama checkbox"), this);
    name(m_pPanoramaCheckBox, names.panorama);
    m_pPanoramaCheckBox->setToolTip(tip("tooltip panorama checkbox"));
    // Hiding does not take the box out of the settings: Values and SetValues still read and write
    // its check.
    m_pPanoramaCheckBox->hide();
    layout->addWidget(m_pPanoramaCheckBox);
}

// The texts are the hosts' own, in the translations of their contexts.
QString CDeGhostPanel::text(const char* source) const
{
    // The context has to match the one in the translation files. When no entry is found, translate
    // returns the source itself, so a key such as "use local MTB" would appear as it stands.
    return QCoreApplication::translate(
        m_host == EHost::eOperatorDock ? "HDROperatorDockWidget" : "HDRRAWDevelopmentWindow", source);
}

QString CDeGhostPanel::tip(const char* source) const
{
    // Both variants translate first and then add the frame, so the translation entries hold the
    // bare key.
    if (m_host == EHost::eLoadOptions) return HDRInfoDialog::ToolTipFrame(text(source));
    return QStringLiteral("<H3><p>") + text(source) + QStringLiteral("</p></H3><p></p>");
}

// The controls are read whether the group is checked or not, so a disabled method or slider still
// delivers its last value.
SDeGhostSettings CDeGhostPanel::Values() const
{
    SDeGhostSettings g;
    g.on = isChecked();
    g.local = m_pLocalCheckBox->isChecked();
    g.method = m_pMethodComboBox->currentIndex();
    g.blend = m_pBlendSlider->GetValueF();
    g.strength = m_pStrengthSlider->GetValueF();
    g.panorama = m_pPanoramaCheckBox->isChecked();
    return g;
}

void CDeGhostPanel::SetValues(const SDeGhostSettings& g)
{
    {
        // The blockers cover the five child controls, not the group box itself, and end with this
        // inner scope.
        const QSignalBlocker b1(m_pLocalCheckBox), b2(m_pMethodComboBox), b3(m_pBlendSlider), b4(m_pStrengthSlider),
            b5(m_pPanoramaCheckBox);
        setChecked(g.on);
        m_pLocalCheckBox->setChecked(g.local);
        // An index of -1 would clear the combo box's selection, and Values would then hand out -1
        // as the method.
        if (g.method >= 0 && g.method < kMethods) m_pMethodComboBox->setCurrentIndex(g.method);
        m_pBlendSlider->SetValueF(g.blend);
        m_pStrengthSlider->SetValueF(g.strength);
        m_pPanoramaCheckBox->setChecked(g.panorama);
    }
    // The blocked local check box has told no slot about its change, so the enabled state must be
    // brought up to date by hand, after both checks are set.
    UpdateMethodEnabled();
}

void CDeGhostPanel::UpdateMethodEnabled()
{
    m_pMethodComboBox->setEnabled(isChecked() && m_pLocalCheckBox->isChecked());
}
