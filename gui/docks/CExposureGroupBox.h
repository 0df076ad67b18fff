#pragma once
// CExposureGroupBox: the controls of one exposure of the open series in the exposure dock: its
// thumbnail, its weight-map thumbnail, the weight-colour swatch, the set-master button and master
// caption, the synthetic check box, the delete button and the global-weight and re-exposure sliders.
// A box shows an exposure, or is the slot that offers a new synthetic exposure, or is empty (hidden).
// User actions leave as signals; the dock hands them to the main window. The box refuses to switch
// off the last active exposure of the series.
#include <QGroupBox>

#include "CWeightColors.h"

class CDocumentSession;
class CExposure;
class CExposureLabel;
class CExposureLabelWeightColor;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;

class CExposureGroupBox : public QGroupBox {
    Q_OBJECT
public:
    CExposureGroupBox(CDocumentSession& session, QWidget* parent = nullptr);

    // Shows exposure (null: the box empties and hides); refreshOnly redraws only the thumbnails.
    void SetExposure(CExposure* exposure, bool refreshOnly);
    // Turns the box into the slot that adds a synthetic exposure.
    void MakeSyntheticClickable();
    bool IsSyntheticSlot() const;
    CExposure* Exposure() const { return m_pExposure; }
    void SetWeightColor(EWeightColor::EWeightColor color);
    EWeightColor::EWeightColor GetWeightColor() const { return m_eWeightColor; }
    void SetLabelHighlights(bool exposure, bool weightmap);
    bool IsSelected() const { return m_bSelected; }
    void ClearSelected() { m_bSelected = false; }

    // The parts, for the dock and for tests.
    CExposureLabel* ExposureLabel() const { return m_pExposureLabel; }
    CExposureLabel* WeightmapLabel() const { return m_pWeightmapLabel; }
    CExposureLabelWeightColor* Swatch() const { return m_pSwatch; }
    QPushButton* SetMasterButton() const { return m_pSetMasterButton; }
    QPushButton* DeleteButton() const { return m_pDeleteButton; }
    QLabel* MasterCaption() const { return m_pMasterCaption; }
    QCheckBox* SyntheticCheckBox() const { return m_pSyntheticCheckBox; }
    HDRSlider* WeightSlider() const { return m_pWeightSlider; }
    HDRSlider* ExposureSlider() const { return m_pExposureSlider; }

signals:
    void activateExposure(CExposure* exposure, bool active);
    void syntheticExposure(CExposure* exposure);
    void deleteExposure(CExposure* exposure);
    void displayExposureColour(CExposure* exposure);
    void displayExposureWeightmap(CExposure* exposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* exposure, float weight);
    void synExposureValueChanged(CExposure* exposure, float value);
    // The user made this box's exposure the master.
    void masterChosen(CExposure* exposure);
    // Every box of the dock loses its selection mark.
    void clearSelections();

public slots:
    void activateClicked(bool checked);
    void setMasterClicked();
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setBorder(bool master);

    CDocumentSession& m_session;
    CExposure* m_pExposure = nullptr;
    QPushButton* m_pSetMasterButton;
    QLabel* m_pMasterCaption;
    QCheckBox* m_pSyntheticCheckBox;
    QPushButton* m_pDeleteButton;
    CExposureLabel* m_pExposureLabel;
    CExposureLabel* m_pWeightmapLabel;
    CExposureLabelWeightColor* m_pSwatch;
    HDRSlider* m_pWeightSlider;
    HDRSlider* m_pExposureSlider;
    QWidget* m_pSlotPlaceholder;
    EWeightColor::EWeightColor m_eWeightColor = EWeightColor::eNONE;
    bool m_bSelected = false;
    bool m_bStyled = false;
};
