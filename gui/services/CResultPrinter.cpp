/*
 * Sets up the printer, lets the prompt show the print dialog and only then converts and paints the
 * picture, so a cancel costs no conversion. PictureRect gives the target area in device units, and
 * the painter's viewport and window do the scaling.
 */
#include "CResultPrinter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>

#include "CDisplayPicture.h"
#include "HDRPixmapCreator.h"
#include "IPrompt.h"

namespace {

constexpr int kInset = 15;

QString windowText(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

}  // namespace

QRect CResultPrinter::PictureRect(const QRect& viewport, const QSize& picture)
{
    // A 2000x1000 picture in a 1000x1400 viewport at 0,0 fits as 1000x500 and is drawn at 15,15
    // with 970x470.
    const QSize fitted = picture.scaled(viewport.size(), Qt::KeepAspectRatio);
    return {viewport.x() + kInset, viewport.y() + kInset, fitted.width() - 2 * kInset, fitted.height() - 2 * kInset};
}

bool CResultPrinter::Print(IPrompt& prompt, const unsigned short* picture, int width, int height)
{
    QPrinter printer(QPrinter::HighResolution);
    if (width > height) printer.setPageOrientation(QPageLayout::Landscape);
    if (!prompt.AskPrint(&printer)) return false;

    const QPixmap pixmap =
        picture && width > 0 && height > 0
            ? HDRPixmapCreator::FromPicture(CDisplayPicture::Colour(picture, width, height, width, height))
            : QPixmap();
    if (pixmap.isNull()) {
        IPrompt::SQuestion warning;
        warning.icon = IPrompt::EIcon::eWarning;
        warning.title = windowText("Warnung");
        warning.text = windowText("Nicht genug Arbeitsspeicher vorhanden.");
        warning.buttons = {windowText("Ok")};
        warning.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
        prompt.Ask(warning);
        return false;
    }
    QPainter painter;
    // begin() takes the viewport from the printer's page, so it has to precede the
    // painter.viewport() call below.
    if (!painter.begin(&printer)) return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setViewport(PictureRect(painter.viewport(), pixmap.size()));
    // The window is the pixmap's own pixel area, so drawing it unscaled at 0,0 fills the viewport
    // rectangle.
    painter.setWindow(pixmap.rect());
    painter.drawPixmap(0, 0, pixmap);
    return painter.end();
}
