// HDRMainWindow: painting the manual weight maps of the exposures (a finished stroke, the weight
// colours of the exposures), the full de-ghost and erase actions and the de-ghost commands of the
// merge-operator dock. The painting itself is CWeightStroke's.
#include <QSignalBlocker>
#include <QToolBar>
#include <iostream>

#include "CEngineState.h"
#include "CIniStore.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "CWeightStroke.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRProgressThread.h"
#include "IWindowSettings.h"

namespace {

// A check box of the options' automatics page as stored in options.ini.
bool automaticsOption(const QString& settingsPath, const char* name, bool fallback)
{
    const QString file = settingsPath + QStringLiteral("options.ini");
    if (!CIniStore::Exists(file)) return fallback;
    return CIniStore(file).Value(QStringLiteral("automatics/") + name, fallback).toBool();
}

// "Sicherheitsabfragen immer anzeigen" (on when nothing is stored).
bool safetyQuestionsOn(const QString& settingsPath)
{
    return automaticsOption(settingsPath, "m_pAutoSafeBoxCheckBox", true);
}

}  // namespace

void HDRMainWindow::editWeightMaps(bool on)
{
    CEngineState::SetDisplayGammaHDRMode(true);
    const bool fromBar = sender() == toolBarPaint;
    const bool fromAction = sender() == editWeightMapsAct;
    if (fromBar && toolBarPaint->isVisible() != on) return;
    if (!fromBar && on != toolBarPaint->isVisible()) {
        if (automaticsOption(m_sSettingsPath, "m_pAutoUndoHDRpaintCheckBox", false)) setUndo();
        countUsage("m_iHDRPainterOpened");
    }
    updateExposureDisplay(false, true, false);
    if (fromBar && !toolBarPaint->isVisible()) {
        // The bar's own close control leaves the view.
        editWeightMapsAct->setChecked(false);
    } else if (editWeightMapsAct->isChecked() || !fromAction) {
        if (m_pExposureSeriesDock && m_pExposureSeriesDock->isHidden()) editExposureLatitude();
        if (fromAction) AutoSelectWeightColors();
        weightColorSelected(false);
    }
    {
        const QSignalBlocker block(toolBarPaint);
        toolBarPaint->setVisible(editWeightMapsAct->isChecked());
    }
    if (!toolBarPaint->isVisible()) {
        m_pSession->WeightColorExposures().fill(nullptr);
        if (m_pImagePreview) m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);  // painting stops
    }
    if (!postProcessingAct->isChecked()) {
        updateExposureDisplay(true, true, false);
        if (m_pExposureSeriesDock) {
            m_pExposureSeriesDock->raise();
            m_pExposureSeriesDock->show();
        }
        UpdateCompareWindow();
    }
}

void HDRMainWindow::weightColorSelected(bool openView)
{
    QAction* const colours[3] = {paintColorRedAct, paintColorGreenAct, paintColorBlueAct};
    bool anyEnabled = false, anyChecked = false, lostChecked = false;
    for (int c = 0; c < 3; ++c) {
        CExposure* e = m_pSession->WeightColorExposures()[std::size_t(c)];
        const bool has = e && series() && series()->Exists(e);
        if (colours[c]->isChecked() && !has) {
            colours[c]->setChecked(false);
            lostChecked = true;
        }
        colours[c]->setEnabled(has);
        anyEnabled = anyEnabled || has;
        anyChecked = anyChecked || colours[c]->isChecked();
    }
    if (!anyChecked || lostChecked)
        for (QAction* c : colours)
            if (c->isEnabled()) {
                c->trigger();
                break;
            }
    if (!anyEnabled) {
        for (QAction* a : {paintBrushAct, paintStampAct, paintSoftenAct, paintFlatAct, paintEraseAct}) {
            a->setChecked(false);
            a->setEnabled(false);
        }
        if (m_pImagePreview) m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);
        return;
    }
    if (!paintBrushAct->isChecked() && !paintSoftenAct->isChecked() && !paintFlatAct->isChecked() &&
        !paintEraseAct->isChecked()) {
        for (QAction* a : {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct}) a->setEnabled(true);
        paintStampAct->setEnabled(false);
    } else if (paintBrushAct->isChecked()) {
        paintBrush();
    } else if (paintSoftenAct->isChecked()) {
        paintSoften();
    } else if (paintEraseAct->isChecked()) {
        paintErase();
    } else {
        paintFlat();
    }
    if (openView && !editWeightMapsAct->isChecked()) {
        editWeightMapsAct->setChecked(true);
        editWeightMaps(true);
    }
}

void HDRMainWindow::AutoSelectWeightColors()
{
    m_pSession->WeightColorExposures().fill(nullptr);
    const CExposureSeries* series = HDRMainWindow::series();
    if (!series || series->Count() == 0) return;
    int master = int(series->m_vExposures.indexOf(series->Master()));
    if (master < 0) master = 0;
    int green = -1;
    for (int i = master; i < series->Count() && green < 0; ++i)
        if (series->At(i)->m_bActive) green = i;
    if (green < 0) return;
    m_pSession->WeightColorExposures()[1] = series->At(green);
    for (int i = green - 1; i >= 0; --i)
        if (series->At(i)->m_bActive) {
            m_pSession->WeightColorExposures()[0] = series->At(i);
            break;
        }
    for (int i = green + 1; i < series->Count(); ++i)
        if (series->At(i)->m_bActive) {
            m_pSession->WeightColorExposures()[2] = series->At(i);
            break;
        }
}

int HDRMainWindow::selectedWeightExposure() const
{
    if (!series()) return -1;
    // Blue before green before red.
    const QAction* const colours[3] = {paintColorRedAct, paintColorGreenAct, paintColorBlueAct};
    for (int c = 2; c >= 0; --c)
        if (colours[c] && colours[c]->isChecked())
            return int(series()->m_vExposures.indexOf(m_pSession->WeightColorExposures()[std::size_t(c)]));
    return -1;
}

void HDRMainWindow::remergeDocument()
{
    CExposureSeries* series = HDRMainWindow::series();
    if (!series) return;
    {
        HDRProgressThread scope(1, quint32(getProgressThreadDelay()));
        if (scope.IsRefused()) return;
        series->HasStateChanged(true);
        m_pSession->Merge(false);
    }
    updateExposureDisplay(true, true, true);
}

void HDRMainWindow::weightDrawEnded(const QVarLengthArray<QPoint, 256>& points, float diameter, float opacity)
{
    std::cout << "Size: " << diameter << " - Opacity: " << opacity << std::endl;
    CExposureSeries* series = HDRMainWindow::series();
    const int selected = selectedWeightExposure();
    if (!series || selected < 0 || selected >= series->Count()) return;
    CWeightStroke::SStroke stroke;
    if (paintSoftenAct->isChecked())
        stroke.tool = CWeightStroke::eSoften;
    else if (paintFlatAct->isChecked())
        stroke.tool = CWeightStroke::eFlat;
    else if (paintEraseAct->isChecked())
        stroke.tool = CWeightStroke::eErase;
    else if (paintBrushAct->isChecked())
        stroke.tool = CWeightStroke::eBrush;
    else
        return;
    stroke.stamp = paintStampAct->isChecked() && stroke.tool != CWeightStroke::eErase;
    stroke.points = QVector<QPoint>(points.begin(), points.end());
    stroke.diameter = diameter;
    stroke.opacity = opacity;
    CWeightStroke::Apply(*series, selected, stroke, CWeightStroke::SView::Current(m_fZoomSlider));
    remergeDocument();
}

namespace {

// The question before replacing or clearing all manual weights; true for "Ja".
bool confirmed(IPrompt* prompt, const QString& title, const QString& text)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = title;
    q.text = text;
    q.buttons = {HDRMainWindow::tr("Ja"), HDRMainWindow::tr("Nein")};
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    return prompt->Ask(q) == 0;
}

}  // namespace

void HDRMainWindow::paintDeGhostFull()
{
    if (!paintFullDeGhostAct->isChecked()) return;
    if (!safetyQuestionsOn(m_sSettingsPath) ||
        confirmed(m_pPrompt, tr("automatische Geisterbildkorrektur"),
                  tr("Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische "
                     "Geisterbildkorrektur ersetzt werden?")))
        DeGhostFull(true);
    paintFullDeGhostAct->setChecked(false);
}

void HDRMainWindow::paintEraseFull()
{
    if (!paintFullEraseAct->isChecked()) return;
    if (!safetyQuestionsOn(m_sSettingsPath) ||
        confirmed(m_pPrompt, tr("Weightmaps löschen"), tr("Sollen die aktuellen Gewichte wirklich gelöscht werden?")))
        DeGhostErase(true);
    paintFullEraseAct->setChecked(false);
}

void HDRMainWindow::DeGhostHDROnly()
{
    if (series()) operatorUpdatedForced();
}

void HDRMainWindow::DeGhostErase(bool recalc)
{
    if (!series()) return;
    series()->ClearManualWeightmaps();
    if (recalc) operatorUpdatedForced();
}

void HDRMainWindow::DeGhostFull(bool recalc)
{
    CExposureSeries* series = HDRMainWindow::series();
    if (!series) return;
    {
        HDRProgressThread scope(1, 0);
        if (scope.IsRefused()) return;
        series->ClearManualWeightmaps();
        series->CalcDeGhostWeights(IWindowSettings::Get().LoadOptions().deGhostStrength);
    }
    if (recalc) operatorUpdatedForced();
}
