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
#include "HDRMainWindowPrivate.h"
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
    const bool fromBar = sender() == d->toolBarPaint;
    const bool fromAction = sender() == d->editWeightMapsAct;
    if (fromBar && d->toolBarPaint->isVisible() != on) return;
    if (!fromBar && on != d->toolBarPaint->isVisible()) {
        if (automaticsOption(d->m_sSettingsPath, "m_pAutoUndoHDRpaintCheckBox", false)) setUndo();
        countUsage("m_iHDRPainterOpened");
    }
    updateExposureDisplay(false, true, false);
    if (fromBar && !d->toolBarPaint->isVisible()) {
        // The bar's own close control leaves the view.
        d->editWeightMapsAct->setChecked(false);
    } else if (d->editWeightMapsAct->isChecked() || !fromAction) {
        if (d->m_pExposureSeriesDock && d->m_pExposureSeriesDock->isHidden()) editExposureLatitude();
        if (fromAction) AutoSelectWeightColors();
        weightColorSelected(false);
    }
    {
        const QSignalBlocker block(d->toolBarPaint);
        d->toolBarPaint->setVisible(d->editWeightMapsAct->isChecked());
    }
    if (!d->toolBarPaint->isVisible()) {
        d->m_pSession->WeightColorExposures().fill(nullptr);
        if (d->m_pImagePreview) d->m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);  // painting stops
    }
    if (!d->postProcessingAct->isChecked()) {
        updateExposureDisplay(true, true, false);
        if (d->m_pExposureSeriesDock) {
            d->m_pExposureSeriesDock->raise();
            d->m_pExposureSeriesDock->show();
        }
        UpdateCompareWindow();
    }
}

void HDRMainWindow::weightColorSelected(bool openView)
{
    QAction* const colours[3] = {d->paintColorRedAct, d->paintColorGreenAct, d->paintColorBlueAct};
    bool anyEnabled = false, anyChecked = false, lostChecked = false;
    for (int c = 0; c < 3; ++c) {
        CExposure* e = d->m_pSession->WeightColorExposures()[std::size_t(c)];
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
        for (QAction* a : {d->paintBrushAct, d->paintStampAct, d->paintSoftenAct, d->paintFlatAct, d->paintEraseAct}) {
            a->setChecked(false);
            a->setEnabled(false);
        }
        if (d->m_pImagePreview) d->m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);
        return;
    }
    if (!d->paintBrushAct->isChecked() && !d->paintSoftenAct->isChecked() && !d->paintFlatAct->isChecked() &&
        !d->paintEraseAct->isChecked()) {
        for (QAction* a : {d->paintBrushAct, d->paintSoftenAct, d->paintFlatAct, d->paintEraseAct}) a->setEnabled(true);
        d->paintStampAct->setEnabled(false);
    } else if (d->paintBrushAct->isChecked()) {
        paintBrush();
    } else if (d->paintSoftenAct->isChecked()) {
        paintSoften();
    } else if (d->paintEraseAct->isChecked()) {
        paintErase();
    } else {
        paintFlat();
    }
    if (openView && !d->editWeightMapsAct->isChecked()) {
        d->editWeightMapsAct->setChecked(true);
        editWeightMaps(true);
    }
}

void HDRMainWindow::AutoSelectWeightColors()
{
    d->m_pSession->WeightColorExposures().fill(nullptr);
    const CExposureSeries* series = HDRMainWindow::series();
    if (!series || series->Count() == 0) return;
    int master = int(series->m_vExposures.indexOf(series->Master()));
    if (master < 0) master = 0;
    int green = -1;
    for (int i = master; i < series->Count() && green < 0; ++i)
        if (series->At(i)->m_bActive) green = i;
    if (green < 0) return;
    d->m_pSession->WeightColorExposures()[1] = series->At(green);
    for (int i = green - 1; i >= 0; --i)
        if (series->At(i)->m_bActive) {
            d->m_pSession->WeightColorExposures()[0] = series->At(i);
            break;
        }
    for (int i = green + 1; i < series->Count(); ++i)
        if (series->At(i)->m_bActive) {
            d->m_pSession->WeightColorExposures()[2] = series->At(i);
            break;
        }
}

int HDRMainWindow::selectedWeightExposure() const
{
    if (!series()) return -1;
    // Blue before green before red.
    const QAction* const colours[3] = {d->paintColorRedAct, d->paintColorGreenAct, d->paintColorBlueAct};
    for (int c = 2; c >= 0; --c)
        if (colours[c] && colours[c]->isChecked())
            return int(series()->m_vExposures.indexOf(d->m_pSession->WeightColorExposures()[std::size_t(c)]));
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
        d->m_pSession->Merge(false);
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
    if (d->paintSoftenAct->isChecked())
        stroke.tool = CWeightStroke::eSoften;
    else if (d->paintFlatAct->isChecked())
        stroke.tool = CWeightStroke::eFlat;
    else if (d->paintEraseAct->isChecked())
        stroke.tool = CWeightStroke::eErase;
    else if (d->paintBrushAct->isChecked())
        stroke.tool = CWeightStroke::eBrush;
    else
        return;
    stroke.stamp = d->paintStampAct->isChecked() && stroke.tool != CWeightStroke::eErase;
    stroke.points = QVector<QPoint>(points.begin(), points.end());
    stroke.diameter = diameter;
    stroke.opacity = opacity;
    CWeightStroke::Apply(*series, selected, stroke, CWeightStroke::SView::Current(d->m_fZoomSlider));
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
    if (!d->paintFullDeGhostAct->isChecked()) return;
    if (!safetyQuestionsOn(d->m_sSettingsPath) ||
        confirmed(d->m_pPrompt, tr("automatische Geisterbildkorrektur"),
                  tr("Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische "
                     "Geisterbildkorrektur ersetzt werden?")))
        DeGhostFull(true);
    d->paintFullDeGhostAct->setChecked(false);
}

void HDRMainWindow::paintEraseFull()
{
    if (!d->paintFullEraseAct->isChecked()) return;
    if (!safetyQuestionsOn(d->m_sSettingsPath) ||
        confirmed(d->m_pPrompt, tr("Weightmaps löschen"),
                  tr("Sollen die aktuellen Gewichte wirklich gelöscht werden?")))
        DeGhostErase(true);
    d->paintFullEraseAct->setChecked(false);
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
