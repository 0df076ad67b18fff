// Shows the main window with the post-processing dock for a look under Xvfb:
// brelvio_ppdock_demo <locale> <kernel> [seconds]. The dock shows the parameter page of the given kernel
// (for instance MP_calcPixelAnalogGrain: sliders, a curve and a colour wheel). The home folder comes from $HOME.
#include <QApplication>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>

#include "CWindowRegistry.h"
#include "COperatorCatalogue.h"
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
    QTranslator translator;
    if (translator.load("brelvio_" + locale, QStringLiteral(BRELVIO_DATA_DIR "/translations/")))
        app.installTranslator(&translator);
    auto* w = new HDRMainWindow(0, QString(), QStringLiteral("Linux"));
    w->show();
    w->updateDockWidgets(HDRMainWindow::ePOSTPROCESSING_DOCK);
    auto* dock = Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock);
    dock->ShowParameterPage(dock->FindOperatorListItemIdx(COperatorCatalogue::OperatorId(kernel)));
    // Floating at the screen's full height, scrolled to the page, so that the page can be seen whole.
    dock->setFloating(true);
    dock->resize(dock->width(), 990);
    dock->move(1600 - dock->width() - 5, 5);
    QTimer::singleShot(500, dock, [dock] {
        if (auto* area = dock->findChild<QScrollArea*>())
            area->ensureWidgetVisible(dock->ParameterStack()->currentWidget(), 0, 0);
    });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int result = app.exec();
    delete w;
    return result;
}
