#pragma once
// HDRPositionPicker: the widget of every operator parameter that is no slider or blend combo: a position, a line,
// a tone curve, a colour or the shape areas. It keeps the 256 floats of one parameter row (CPickerValues) and
// announces a change with valueUpdated() only when it is done: on the release of a press or drag that moved a
// point, a spin-box change, a pick in the central view, a preset choice. Positions and colours can also be picked
// in the central view: the picker then receives the program's clicks through CGlobalState until a click lands
// elsewhere or a key is pressed; s_ePickingMode tells the view which pick runs (4 colour, 0 position, -1 none).
// A curve picker offers its family's presets and four buttons: copy to and paste from the curve clipboard file, save
// to and load from a curve file (CSplineCurve). A geometry picker hands its 32 shape-area sets to the shape-area
// editor (IGeometryPicker).
#include <QWidget>
#include <functional>

#include "CGlobalState.h"
#include "CPickerValues.h"
#include "IGeometryPicker.h"

class CDocumentSession;
class HDRPositionPickerLabel;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
namespace GUI {
class CComboBox;
}

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver, public IGeometryPicker {
    Q_OBJECT
public:
    enum EMode { ePOSITION = 0, eLINE = 1, eSPLINE = 3, eCOLOR = 4, eGEOMETRY = 5 };
    enum ESplineMode { eGRADATION = 0, eEFFECT = 1 };
    enum EPickingMode { ePICK_NONE = -1, ePICK_POSITION = 0, ePICK_COLOR = 4 };
    static inline int s_ePickingMode = ePICK_NONE;
    static constexpr int kBoxSize = CPickerValues::kBoxSize;

    HDRPositionPicker(EMode mode, const QString& name, QWidget* parent, ESplineMode splineMode = eGRADATION);
    ~HDRPositionPicker() override;

    EMode Mode() const { return static_cast<EMode>(m_values.Mode()); }
    void GetValues(float* dst) const;
    void GetDefaultValues(float* dst) const;
    void GetPos(float* x, float* y, unsigned i) const { m_values.GetPos(x, y, i); }
    // Stores point i without constraint or redraw; shows it in the spin boxes (position, colour).
    void SetPos(float x, float y, unsigned i);
    // Constrained SetPos, then a redraw.
    void setPos(float x, float y, unsigned i);
    void SetColor(int r, int g, int b);
    void SetColor(float r, float g, float b);
    void setColor(int r, int g, int b);
    void SetDefaultValue(float x, float y, unsigned i) { m_values.SetDefaultValue(x, y, i); }
    void SetDefaultValue(int r, int g, int b) { m_values.SetDefaultColor(r, g, b); }
    void ResetToDefaultValues(bool redraw) override;
    void ForceValueUpdate() override { emit valueUpdated(); }
    // Shape-area set index (0..31) as 8 floats, and back; an index of 32 or more changes nothing.
    void GetGeometry(float* out, unsigned index) const override;
    void SetGeometry(unsigned index, const float* values) override;
    // The curve picker's combo shows the preset its points match (within 0.05), else "custom"; no signal.
    void RefreshComboBox();
    // Reads and writes the curve file path (see CSplineCurve); reading sets the combo to "custom".
    void SplineFromSettings(const QString& path);
    void SplineToSettings(const QString& path);
    // The curve clipboard file and the dialogs that name a curve file to save (true) or load (false; empty:
    // cancelled). Curve pickers only.
    void SetCurveFiles(const QString& clipboardPath, std::function<QString(bool save)> chooseFile);
    QPushButton* CurveButton(int i) const { return m_apCurveButtons[i]; }
    void SetDisplayColorMode(unsigned mode) { m_uiDisplayColorMode = mode; }
    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    void SetSplineMode(ESplineMode family, unsigned entry);
    void UpdateDisplay();
    // The document changed: the position spin boxes take the picture's size, the box its height.
    void UpdateExposureSeries();
    // Where the box's picture and the picture size come from (null: none).
    void SetSession(const CDocumentSession* session) { m_pSession = session; }

    // The label that picks in the central view apply to: the preview label of the image view unless a test sets
    // another one.
    static void SetPreviewTarget(QLabel* label) { s_pPreviewTarget = label; }

    HDRPositionPickerLabel* Display() const { return m_pDisplay; }
    QSpinBox* SpinBox(int i) const { return m_apSpinBoxes[i]; }
    QPushButton* PipetteButton() const { return m_pPipetteButton; }
    QPushButton* PositionButton() const { return m_pPositionButton; }
    GUI::CComboBox* PresetCombo() const { return m_pPresetCombo; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void eventActivate() override;
    virtual void eventDeactivate() override;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(float fx, float fy);
    void mouseDrag(float fx, float fy);
    void mousePress(float fx, float fy);
    void mouseRelease(float fx, float fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetMode(EMode mode);
    void showInSpinBoxes();
    QLabel* previewTarget() const;
    void pickButtonClicked(QPushButton* button, bool& underMouse);
    // The colour of the preview label's pixmap under a press at (x, y) of the label; false without a picture.
    bool colourUnder(const QLabel* label, const QPointF& at, int& r, int& g, int& b) const;

    CPickerValues m_values;
    bool m_bFirstShow = false;
    ESplineMode m_eSplineFamily = eGRADATION;
    unsigned m_uiSplinePreset = 1;
    unsigned m_uiDisplayColorMode = 0;
    unsigned m_uiPositionType = 0;
    QLabel* m_pTitle = nullptr;
    QStackedWidget* m_pValueStack = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    QLabel* m_apSpinLabels[3] = {};
    QSpinBox* m_apSpinBoxes[3] = {};
    GUI::CComboBox* m_pPresetCombo = nullptr;
    QPushButton* m_apCurveButtons[4] = {};  // to clipboard, from clipboard, save, load
    QString m_sCurveClipboard;
    std::function<QString(bool)> m_chooseCurveFile;
    HDRPositionPickerLabel* m_pDisplay = nullptr;
    QWidget* m_pValuePage = nullptr;
    const CDocumentSession* m_pSession = nullptr;
    bool m_bPreviewPress = false;
    bool m_bPipetteUnderMouse = false;
    bool m_bPositionUnderMouse = false;
    static inline QLabel* s_pPreviewTarget = nullptr;
};
