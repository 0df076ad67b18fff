#pragma once
// CDeGhostPanel: the group "Geisterbildkorrektur" of the merge operator dock and of the load-options dialog,
// one widget for both: the group's check switches automatic de-ghosting, then the local bitmaps and their
// method (enabled while both are on), intensity, sharpness and the panorama box (built hidden); the dock's
// panel also has the "Automatisch optimieren" button. Each host keeps its own face: the control names (the
// dialog's are its rawdev.ini keys), the texts of its own translations and its slider looks. The
// panel builds the controls and reads and sets their values; the host wires them and reacts.
#include <QGroupBox>

#include "SOperatorDockSettings.h"

class HDRSlider;
class QCheckBox;
class QPushButton;
namespace GUI {
class CComboBox;
}

class CDeGhostPanel : public QGroupBox {
    Q_OBJECT
public:
    enum class EHost { eOperatorDock, eLoadOptions };

    CDeGhostPanel(EHost host, QWidget* parent);

    QPushButton* OptimizeButton() const { return m_pOptimizeButton; }  // null in the load-options dialog
    QCheckBox* LocalCheckBox() const { return m_pLocalCheckBox; }
    GUI::CComboBox* MethodComboBox() const { return m_pMethodComboBox; }
    HDRSlider* BlendSlider() const { return m_pBlendSlider; }
    HDRSlider* StrengthSlider() const { return m_pStrengthSlider; }
    QCheckBox* PanoramaCheckBox() const { return m_pPanoramaCheckBox; }

    // The controls' values.
    SDeGhostSettings Values() const;
    // Sets every control without a signal of theirs (a method outside 0..3 keeps the current one), then the
    // method's enabled state.
    void SetValues(const SDeGhostSettings& values);
    // The method is enabled while de-ghosting and the local bitmaps are on.
    void UpdateMethodEnabled();

private:
    QString text(const char* source) const;
    QString tip(const char* source) const;

    EHost m_host;
    QPushButton* m_pOptimizeButton = nullptr;
    QCheckBox* m_pLocalCheckBox = nullptr;
    GUI::CComboBox* m_pMethodComboBox = nullptr;
    HDRSlider* m_pBlendSlider = nullptr;
    HDRSlider* m_pStrengthSlider = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
};
