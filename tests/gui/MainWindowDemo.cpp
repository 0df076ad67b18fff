// Shows the main window for a look under Xvfb: brelvio_mainwindow_demo <locale> [menu|file|docks] [seconds].
// The home folder comes from $HOME, the theme from its "Brelvio 5/stylecode.ini". With "menu" the
// Ansicht menu and its Styles sub-menu are opened, with "file" the Datei menu, with "docks" the
// post-processing dock pair and the view docks are shown. Writes the window's own picture to
// $DEMO_GRAB when set.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTranslator>

#include "BrelvioTestPaths.h"
#include "HDRMainWindow.h"
#include "MainWindowParts.h"
#include "ResourcesInit.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BrelvioInitResources();
    const QString locale = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("de_DE");
    const bool openMenu = argc > 2 && QByteArray(argv[2]) == "menu";
    const bool openFile = argc > 2 && QByteArray(argv[2]) == "file";
    const bool showDocks = argc > 2 && QByteArray(argv[2]) == "docks";
    const int seconds = argc > 3 ? QByteArray(argv[3]).toInt() : 3;
    QTranslator translator;
    if (translator.load("brelvio_" + locale, QString(BRELVIO_DATA_DIR) + "/translations/"))
        app.installTranslator(&translator);
    auto* w = new HDRMainWindow(0, QString(), QStringLiteral("Linux"));
    w->show();
    if (showDocks) {
        w->updateDockWidgets(HDRMainWindow::ePOSTPROCESSING_DOCK);
        for (QAction* a : {Part(w, "showExifAct"), Part(w, "showHistogramAct"), Part(w, "timelineWindowAct")}) {
            a->setEnabled(true);
            a->trigger();
        }
    }
    if (openMenu)
        QTimer::singleShot(800, w, [w] {
            w->menuBar()->setActiveAction(Part<QMenu>(w, "viewMenu")->menuAction());
            QTimer::singleShot(300, w, [w] {
                Part<QMenu>(w, "viewMenu")->setActiveAction(Part<QMenu>(w, "stylesMenu")->menuAction());
            });
        });
    if (openFile)
        QTimer::singleShot(800, w, [w] { w->menuBar()->setActiveAction(Part<QMenu>(w, "fileMenu")->menuAction()); });
    QTimer::singleShot(seconds * 1000 - 300, w, [w] {
        const QByteArray grab = qgetenv("DEMO_GRAB");
        if (!grab.isEmpty()) w->grab().save(QString::fromLocal8Bit(grab));
    });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int rc = app.exec();
    delete w;
    return rc;
}
