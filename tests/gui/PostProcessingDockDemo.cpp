// Shows the main window with the post-processing dock for a look under Xvfb:
// brelvio_ppdock_demo <locale> <kernel> [seconds] [stack|curves]. The dock shows the parameter page of the given kernel
// (for instance MP_calcPixelAnalogGrain: sliders, a curve and a colour wheel). With "stack" or "curves" it edits
// a preset of five operators in all layer states (plain, blended, with shape areas, both and switched off,
// unavailable) followed by the kernel's operator: "stack" shows the stack, "curves" opens the curve presets. The home folder comes from $HOME.
#include <QApplication>
#include <QGroupBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>

#include "BrelvioTestPaths.h"
#include "CComboBox.h"
#include "CWindowRegistry.h"
#include "COperatorCatalogue.h"
#include "COperatorStack.h"
#include "CPostProcessing.h"
#include "HDRPositionPicker.h"
#include "HDRMainWindow.h"
#include "HDRPostProcessingDockWidget.h"
#include "MainWindowParts.h"
#include "ResourcesInit.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BrelvioInitResources();
    const QString locale = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("de_DE");
    const QString kernel = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("MP_calcPixelAnalogGrain");
    const int seconds = argc > 3 ? QByteArray(argv[3]).toInt() : 5;
    const QByteArray mode = argc > 4 ? QByteArray(argv[4]) : QByteArray();
    const bool stack = mode == "stack" || mode == "curves";
    QTranslator translator;
    if (translator.load("brelvio_" + locale, QString(BRELVIO_DATA_DIR) + "/translations/"))
        app.installTranslator(&translator);
    auto* w = new HDRMainWindow(0, QString(), QStringLiteral("Linux"));
    w->show();
    w->updateDockWidgets(HDRMainWindow::ePOSTPROCESSING_DOCK);
    auto* dock = Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock);
    CPostProcessing preset;
    const int page = dock->FindOperatorListItemIdx(COperatorCatalogue::OperatorId(kernel));
    if (stack) {
        const auto add = [&](const char* name, float blend, float direction, bool active) {
            const int index = dock->KnownOperatorIndex(COperatorCatalogue::OperatorId(name));
            if (index < 0) return;
            SOperator op = COperatorStack::NewOperator(dock->Catalogue().Entries()[index]);
            op.m_bActive = active;
            for (SParameter& p : op.m_vParameters) {
                if (p.m_eType == eCOMBO) p.m_afValues[0] = blend;
                if (p.m_eType == eGEO) p.m_afValues[0] = direction;
            }
            preset.m_vOperators.push_back(op);
        };
        add("MP_calcPixelEnhance", 0, 0, true);
        add("MP_calcPixelTMfattal", 3, 0, true);
        add("MP_calcPixelSepia", 0, 1, true);
        add("MP_calcPixelEnhance", 12, 2, false);
        SOperator gone;  // an operator this catalogue lacks: shown as unavailable
        gone.m_sKernel = "MP_calcPixelGone";
        gone.m_uiId = COperatorCatalogue::OperatorId(gone.m_sKernel);
        gone.m_sName = "Verschwundener Filter";
        preset.m_vOperators.push_back(gone);
        add(kernel.toLatin1().constData(), 0, 0, true);
        dock->SetCurrentPostProcessing(&preset);
        dock->selectOperator(preset.m_vOperators.size() - 1);
    } else {
        dock->ShowParameterPage(page);
    }
    // Floating at the screen's full height, scrolled to the page, so that the page can be seen whole.
    dock->setFloating(true);
    dock->resize(dock->width(), 990);
    dock->move(1600 - dock->width() - 5, 5);
    QTimer::singleShot(500, dock, [dock, mode, page] {
        auto* area = dock->findChild<QScrollArea*>();
        if (area && mode == "stack")
            area->ensureWidgetVisible(dock->StackGroup(), 0, 0);
        else if (area)
            area->ensureWidgetVisible(dock->ParameterStack()->currentWidget(), 0, 0);
        const auto& curves = dock->ParameterSets()[page].splinePickers;
        if (mode == "curves" && !curves.isEmpty()) curves[0]->PresetCombo()->showPopup();
    });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int result = app.exec();
    delete w;
    return result;
}
