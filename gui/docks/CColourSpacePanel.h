#pragma once
// CColourSpacePanel: the group "intelligenter Farbraum (SCA)" of the post-processing dock. Its list chooses how
// the tone mapping adapts the colour space, driving the engine's adaptive-luminance flags and the options
// window's two hidden luminance boxes:
//   0 "inaktiv"        flags 0,    options (false, false)
//   1 "Bildmittelwert" flags 0,    options (true, false)   (selected after construction)
//   2 "Supersampling"  flags 4641, options (true, true)
// A choice by the user asks for a recalculation; choosing the entry already selected does nothing. The show
// button (the adaption map in place of the result, read by the pipeline) is built hidden and nothing shows it.
#include <QGroupBox>

class ILuminanceAutoMode;
class QPushButton;
namespace GUI {
class CComboBox;
}

class CColourSpacePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CColourSpacePanel(QWidget* parent);

    // The options window's luminance boxes (not owned; null: none). Setting it applies the current entry again,
    // without a recalculation.
    void SetLuminanceAutoMode(ILuminanceAutoMode* options);
    // Applies the list's current entry to the engine and the options window; an index outside 0..2 changes
    // nothing. Starts no recalculation.
    void SetSCAByComboBoxIndex();

    GUI::CComboBox* ComboBox() const { return m_pComboBox; }
    QPushButton* ShowButton() const { return m_pShowButton; }

signals:
    void recalculationRequested();

public slots:
    void SCAComboBoxClicked();
    void SCAActiveButtonClicked();

private:
    GUI::CComboBox* m_pComboBox = nullptr;
    QPushButton* m_pShowButton = nullptr;
    ILuminanceAutoMode* m_pOptions = nullptr;
};
