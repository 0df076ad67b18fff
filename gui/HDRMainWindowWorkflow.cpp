// HDRMainWindow: the document workflow, export and add-on slots the shell connects. The shell
// needs only a few of them to behave (the save question, the restore-point sweep, the paint tool
// bar's ties); the rest are filled when documents can be loaded and do nothing until then.
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QSlider>
#include <QToolBar>
#include <QUrl>
#include <iostream>

#include "CComboBox.h"
#include "CEngineState.h"
#include "CExposureSeries.h"
#include "CPlaceholderDock.h"
#include "CSiblingPrograms.h"
#include "HDRImagePreview.h"
#include "HDRSlider.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"

void HDRMainWindow::endPaintMode()
{
    if (d->editWeightMapsAct->isChecked()) d->editWeightMapsAct->trigger();
}

void HDRMainWindow::paintColorSelect() { d->m_pPaintTools->ChooseColour(sender()); }

void HDRMainWindow::paintToolToggled(QAction* tool)
{
    d->m_pPaintTools->ToolToggled(tool);
    d->m_pPaintTools->StartPainting(d->m_pImagePreview, tool->isChecked());
}

void HDRMainWindow::paintBrush() { paintToolToggled(d->paintBrushAct); }

void HDRMainWindow::paintSoften() { paintToolToggled(d->paintSoftenAct); }

void HDRMainWindow::paintFlat() { paintToolToggled(d->paintFlatAct); }

void HDRMainWindow::paintErase() { paintToolToggled(d->paintEraseAct); }

void HDRMainWindow::paintStamp() {}

void HDRMainWindow::paintSizePlusMinus()
{
    if (!d->m_pImagePreview) return;
    QAbstractSlider* slider = d->m_pImagePreview->BrushSizeSlider();
    const double step = 0.030303031 * slider->maximum();
    double v = slider->value();
    if (sender() == d->paintSizeMinusAct) v = std::max(0.0, v - step);
    if (sender() == d->paintSizePlusAct) v = std::min(static_cast<double>(slider->maximum()), v + step);
    slider->setValue(static_cast<int>(v + 0.5));
}

void HDRMainWindow::paintSizeSelect()
{
    QObject* s = sender();
    for (QAction* a : {d->paintSizeSmallAct, d->paintSizeSmallMediumAct, d->paintSizeMediumAct,
                       d->paintSizeMediumLargeAct, d->paintSizeLargeAct})
        a->setChecked(a == s);
}

void HDRMainWindow::LoadSelectedQuillonVersionFromIni()
{
    if (!d->selectedQuillonComboBox) return;
    const QString selected = CSiblingPrograms::Selected(d->m_sSettingsPath);
    if (selected.isEmpty()) return;
    for (int i = d->selectedQuillonComboBox->count() - 1; i >= 0; --i)
        if (d->selectedQuillonComboBox->itemText(i) == selected) {
            d->selectedQuillonComboBox->setCurrentIndex(i);
            return;
        }
}

void HDRMainWindow::SaveSelectedQuillonVersionToIni(const QString& text)
{
    CSiblingPrograms::SetSelected(d->m_sSettingsPath, text);
}

void HDRMainWindow::SelectedQuillonComboBoxChanged(int index)
{
    if (index >= 0 && index < d->m_slQuillonSeries.size()) SaveSelectedQuillonVersionToIni(d->m_slQuillonSeries[index]);
}

void HDRMainWindow::LoadAllQuillonSeriesIniInformation()
{
    d->m_slQuillonSeries = CSiblingPrograms::Installed(d->m_sHomePath);
}

// Filled when documents can be loaded, exported and handed over.
void HDRMainWindow::showHeatmapClicked() {}
void HDRMainWindow::alignDetailClicked() {}
void HDRMainWindow::alignMikroClicked() {}
void HDRMainWindow::weightSliderUpdated() {}
void HDRMainWindow::brushOpacitySliderUpdated() {}
void HDRMainWindow::brushSliderUpdated() {}
void HDRMainWindow::saveResultImage() {}
void HDRMainWindow::printResultImage() {}
void HDRMainWindow::sendResultImageTo() {}
void HDRMainWindow::sendResultImageToNo1() {}
void HDRMainWindow::sendResultImageToNo2() {}
void HDRMainWindow::sendResultImageToNo3() {}
void HDRMainWindow::sendResultImageToNo4() {}
void HDRMainWindow::sendResultImageToQuillon() {}
void HDRMainWindow::importAddonClicked() {}
void HDRMainWindow::removeAddonClicked() {}
void HDRMainWindow::infoAddonClicked() {}
void HDRMainWindow::AddonCleanupFiles() {}
void HDRMainWindow::AddonLoadAllInformation() {}
