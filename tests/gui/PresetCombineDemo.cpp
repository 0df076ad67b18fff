// Shows the main window's preset combination window over a merged bracket for a look under Xvfb:
// brelvio_presetcombine_demo <locale> <seconds> <picture>... The second offered preset is chosen as A, the
// third as B.
// Writes the window's picture to $DEMO_GRAB when set. The home folder comes from $HOME.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QTranslator>

#include "BrelvioTestPaths.h"
#include "CComboBox.h"
#include "CWindowRegistry.h"
#include "HDRMainWindow.h"
#include "HDRPresetCombineWindow.h"
#include "LoadOptionsFile.h"
#include "MainWindowParts.h"
#include "ResourcesInit.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BrelvioInitResources();
    const QString locale = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("de_DE");
    const int seconds = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    QStringList pictures;
    for (int i = 3; i < argc; ++i) pictures << QString::fromLocal8Bit(argv[i]);
    QTranslator translator;
    if (translator.load("brelvio_" + locale, QString(BRELVIO_DATA_DIR) + "/translations/"))
        app.installTranslator(&translator);
    SkipLoadOptionsDialog(QDir::homePath());

    auto* w = new HDRMainWindow(0, QString(), QStringLiteral("Linux"));
    w->show();
    w->loadExposureLatitudeFromAction(pictures);
    w->updateDockWidgets(HDRMainWindow::ePRESETS_DOCK);
    auto* window = Registered<HDRPresetCombineWindow>(w, CWindowRegistry::ePresetCombineWindow);
    QTimer::singleShot(500, w, [&, window] {
        QTimer::singleShot(300, window, [window] {
            window->PresetAComboBox()->setCurrentIndex(1);
            window->PresetBComboBox()->setCurrentIndex(2);
        });
        QTimer::singleShot(seconds * 1000, window, [window] {
            if (!qEnvironmentVariableIsEmpty("DEMO_GRAB")) window->grab().save(qEnvironmentVariable("DEMO_GRAB"));
            window->close();
        });
        w->presetCombineClicked();
        app.quit();
    });
    return app.exec();
}
