#pragma once
// CRawModuleControls: the RAW adjust dialog's scrolling column of value controls, one collapsible
// group per value group that the tables offer and inside it one control per available value, made
// from the dialog's descriptor tables. Besides the values it carries the colour row of the white
// balance group (pipette, reset, red/green/blue boxes), the alignment grid block of the
// distortion group and a default button at the bottom of every group.
//
// The panel keeps no copy of the values: it reads and writes the dialog's record and asks for
// refreshes through SigUpdate (7 after a value change, 4 after a change of view or grid, 0 for a
// repaint only). Refreshes set the controls silently, so they never feed back.
//
// View: a selected group id the panel has shows that group alone, held open; any other id shows
// every active group, and switching there opens the modified groups and closes the others.
// A group is modified while one of its controls is away from its neutral value.
//
// Threading: GUI thread only.
#include <QColor>
#include <QScrollArea>
#include <QVarLengthArray>

#include "IRawModulePanels.h"
#include "SRawModuleData.h"

class CRawModule;
class CRawModuleCheckBox;
class CRawModuleGroup;
class CRawModuleSlider;
class CRawModuleSpinBox;
class QPushButton;
class QVBoxLayout;

namespace GUI {
class CSlider;
}

class CRawModuleControls : public QScrollArea, public IRawModuleControlPanel {
    Q_OBJECT
public:
    // The dialog must hold its value container and its large preview already.
    CRawModuleControls(CRawModule& dialog, QWidget* parent);

    // Start state of a showing: all groups pending, every group closed, grid off at 0.5 / 0.5,
    // activity taken fresh from the value container.
    void Init();
    void Update(bool reload) override;
    // The record's values become the reset values of every slider and colour box.
    void SetResetValues() override;
    void SetOpenModifiedGroups(bool open) override { m_bOpenModifiedGroups = open; }
    bool IsGroupModified(int group) const;
    bool IsGridEnabled() const override;
    float GridSize() const override { return m_fGridSize; }
    float GridOpacity() const override { return m_fGridOpacity; }
    // Index in the group list of the first group with that id, or -1.
    int GetGroupIdx(int group) const;
    // Writes one value into the dialog's record; true when the record changed.
    bool SetValue(SRawModuleData::EValueFloat v, float value);
    bool SetValue(SRawModuleData::EValueBool v, bool value);

    CRawModuleGroup* Group(int group) const;
    QWidget* GroupSpacer(int group) const;
    QPushButton* GroupDefaultButton(int group) const;

    SRawModuleData m_DefaultData;
    QVarLengthArray<CRawModuleSlider*, 256> m_Sliders;
    QVarLengthArray<CRawModuleSpinBox*, 256> m_SpinBoxes;
    QVarLengthArray<CRawModuleCheckBox*, 256> m_CheckBoxes;
    QVarLengthArray<CRawModuleGroup*, 256> m_Groups;
    QVarLengthArray<QWidget*, 256> m_GroupSpacers;
    QVarLengthArray<QPushButton*, 256> m_GroupDefaultButtons;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pResetColorButton = nullptr;
    QPushButton* m_pGridButton = nullptr;
    GUI::CSlider* m_pGridSizeSlider = nullptr;
    GUI::CSlider* m_pGridOpacitySlider = nullptr;
    bool m_bOpenModifiedGroups = false;
    bool m_bGroupSelectionChanged = true;
    int m_iSelectedGroup = -1;
    bool m_bGridEnabled = false;
    float m_fGridSize = 0.5f;
    float m_fGridOpacity = 0.5f;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPipette(bool bState);

public slots:
    void OnControlUpdated();
    void OnPipette(bool bState);
    void OnSetColor(const QColor& Color);
    void OnResetColor();
    void OnGroupSelected(int iSelectedGroup);
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);

private:
    void SetUpDefaultData();
    void CreateGroups();
    void CreateCustomControls();
    void CreateSlider();
    void CreateCheckBoxes();
    void CreateColorPicker();
    void CreateGroupDefaultButtons();
    void EnableControls();
    void EnableGroup();
    void MarkModifiedGroups();
    void OpenModifiedGroups();
    void EnableGroupDefaultButtons();
    // Adds a fixed-height gap of height (before the toolkit's scaling) to a group's content.
    void AddSpacer(CRawModuleGroup* group, int width, int height);
    QString ToolTip(const QString& key) const;

    CRawModule& m_Dialog;
    QVBoxLayout* m_pLayout = nullptr;
};
