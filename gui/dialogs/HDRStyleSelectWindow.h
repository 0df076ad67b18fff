#pragma once
// HDRStyleSelectWindow: the modal window in which the user picks the colour tint of the user-defined
// interface theme from a colour field (hues across, darker and greyer downwards, a lighter variant
// with "helles Design") and whether the interface uses the round design. The caller hands in the
// current values with SetData, runs exec() and reads Color() and RoundDesign(): confirming takes the
// colour under the marker and the box's state, discarding or closing keeps the values handed in.
// The window stores nothing.
#include <vector>

#include "HDRInfoDialog.h"

class HDRStyleColorLabel;
class QCheckBox;
class QPushButton;

class HDRStyleSelectWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kFieldWidth = 350, kFieldHeight = 150;  // the colour field shown
    static constexpr int kSquareSide = 150;                      // the chosen colour's square
    static constexpr int kGridWidth = 400, kGridHeight = 100;    // the grid searched for a colour's place

    explicit HDRStyleSelectWindow(QWidget* parent = nullptr);

    // color: 0xRRGGBB.
    void SetData(int color, bool roundDesign);
    int Color() const { return m_iColor; }
    bool RoundDesign() const { return m_bRoundDesign; }
    int CurrentColor() const { return m_iCurrentColor; }
    float PosX() const { return m_fPosX; }
    float PosY() const { return m_fPosY; }

    HDRStyleColorLabel* ColorSelectLabel() const { return m_pColorSelectLabel; }
    HDRStyleColorLabel* ColorLabel() const { return m_pColorLabel; }
    QCheckBox* BrightCheckBox() const { return m_pBrightCheckBox; }
    QCheckBox* RoundCheckBox() const { return m_pRoundCheckBox; }
    QPushButton* ConfirmButton() const { return m_pConfirmButton; }
    QPushButton* DiscardButton() const { return m_pDiscardButton; }

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void confirmClicked();
    void discardClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateColorSelectLabel(float x, float y);

    int m_iColor = 0;
    bool m_bRoundDesign = false;
    int m_iCurrentColor = 0;
    bool m_bCurrentRoundDesign = false;
    float m_fPosX = 0.5f, m_fPosY = 0.5f;
    std::vector<unsigned int> m_Field;
    std::vector<unsigned int> m_Square;
    HDRStyleColorLabel* m_pColorSelectLabel = nullptr;
    HDRStyleColorLabel* m_pColorLabel = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QCheckBox* m_pRoundCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
};
