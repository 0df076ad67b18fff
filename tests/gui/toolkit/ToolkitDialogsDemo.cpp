// The progress window (after an error, waiting for Continue) and the message box, shown for a look
// under Xvfb (not a test: run by hand with xvfb-run). Argument: "progress" or "messagebox" and the
// seconds the window stays open.
#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include "CStyleSheetCodes.h"
#include "HDRMessageBox.h"
#include "HDRProgressThread.h"
#include "HDRProgressWindow.h"
#include "ResourcesInit.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BrelvioInitResources();
    QIcon::setThemeName("silk");
    // A dark theme as the main window would replace the codes.
    GUI::CStyleSheetCodes::SetReplacer([](const QString& text) {
        QString out = text;
        out.replace(QRegularExpression("#STYLE_BACKGROUND([+-][0-9]+)?"), "#3c3c3c");
        out.replace(QRegularExpression("#STYLE_BORDERCOLOR([+-][0-9]+)?"), "#1e1e1e");
        out.replace(QRegularExpression("#STYLE_MAINCOLOR([+-][0-9]+)?"), "#4f7fbf");
        out.replace(QRegularExpression("#STYLE_TEXTCOLOR([+-][0-9]+)?"), "#e6e6e6");
        out.replace(QRegularExpression("#STYLE_PROBARTEXTCOL([+-][0-9]+)?"), "#ffffff");
        out.replace(QRegularExpression("STYLE_BORDERRADIUS([+-][0-9]+)?"), "3px");
        return out;
    });
    const QString what = argc > 1 ? argv[1] : "progress";
    const int seconds = argc > 2 ? atoi(argv[2]) : 5;
    if (what == "messagebox") {
        HDRMessageBox box(nullptr, QMessageBox::Question, "Warnung", "Projekt nicht gespeichert. Speichern?", "Ja",
                          "Nein");
        QTimer::singleShot(seconds * 1000, &box, [&box] { box.NoButton()->click(); });
        box.exec();
        return 0;
    }
    {
        HDRProgressThread scope(2, 0);
        HDRProgressThread::SetTitle("Belichtungsreihe laden");
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::OpenCategory(3, false);
        HDRProgressThread::AddMessage(1, "exp_0.tif: Bild geladen", 0, 1.0f);
        HDRProgressThread::AddMessage(3, "Ausrichtung: Verschiebung (2, -1)", 1, 0.4f);
        HDRProgressThread::AddMessage(3, "exp_2.tif: Datei ist kein Bild", 2, 0.6f);
        QPushButton* cont = scope.m_pProgressWindow->ContinueButton();
        QTimer::singleShot(seconds * 1000, cont, [cont] { cont->click(); });
    }
    return 0;
}
