// The status line under the central view: the loaded document (master file, further exposures,
// size in pixels and megapixels, ISO speed, camera model) on the left, the pixel under the mouse
// (position in the loaded file, red, green and blue values, a colour swatch) on the right.
#include <QHBoxLayout>
#include <QLabel>

#include "CElidedLabel.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "CViewEngineLink.h"
#include "HDRImagePreview.h"

// Creates the labels that updateStatusBar and clearStatusBar use without a null check, so it has
// to run before either of them.
QWidget* HDRImagePreview::createStatusWidget()
{
    auto* status = new QWidget(this);
    auto* row = new QHBoxLayout(status);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QHBoxLayout();
    auto* right = new QHBoxLayout();
    left->setContentsMargins(0, 0, 0, 0);
    right->setContentsMargins(0, 0, 0, 0);
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addLayout(left);
    row->addLayout(right);

    auto* indent = new QLabel(status);
    indent->setFixedWidth(4);
    left->addWidget(indent);
    const auto label = [status](QHBoxLayout* box, Qt::Alignment alignment, int minimumWidth) {
        auto* l = new QLabel(status);
        l->setAlignment(alignment | Qt::AlignVCenter);
        l->setMinimumWidth(minimumWidth);
        box->addWidget(l);
        return l;
    };
    // The document's texts share what the pixel read-out leaves: shortened in the middle, never cut
    // off at their end, and never widening the window.
    for (QLabel** l : {&m_pImageInfoLabel, &m_pExifInfoLabel}) {
        auto* elided = new CElidedLabel(status);
        elided->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Preferred lets the label shrink to its minimum size hint, which CElidedLabel limits to
        // about one ellipsis.
        elided->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        left->addWidget(elided, 1);
        *l = elided;
    }
    m_pPositionTitleLabel = label(right, Qt::AlignRight, 20);
    m_pPositionLabel = label(right, Qt::AlignRight, 70);
    // The fixed size keeps the read-out from shifting when a value changes between one and three
    // digits.
    for (QLabel** l : {&m_pRedLabel, &m_pGreenLabel, &m_pBlueLabel, &m_pColorLabel}) {
        *l = label(right, Qt::AlignRight, 0);
        (*l)->setFixedSize(25, 20);
    }
    return status;
}

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    const CExposureSeries* series = g_pExposureSeries;
    // Without a series the line keeps its last content.
    if (!series) return;
    const unsigned W = series->m_uiWidth, H = series->m_uiHeight;
    // A 6000 x 4000 document has 24,000,000 pixels and shows 24.00.
    const float mp = static_cast<float>(W * H) / 1000000.0f;
    const QString megapixels = QString::asprintf(" (%.2f ", mp) + tr("Abkürzung Megapixel") + ")";
    const QString size = QStringLiteral("%1x%2 ").arg(W).arg(H) + tr("Pixel") + megapixels;
    const CExposure* master = series->Master();
    // A missing master counts like one without an ISO speed and a model: -1 and an empty name.
    const int iso = master ? master->m_iISOSpeedRatings : -1;
    const QString model = master ? master->m_sCameraModel : QString();
    // A null master always takes this branch, so the other one may dereference master without a
    // test. Either value alone, an ISO speed or a model, is enough for the long form with the file
    // path.
    if (iso < 0 && model.isEmpty()) {
        m_pImageInfoLabel->setText(size);
        m_pExifInfoLabel->setText(QString());
    } else {
        QString info = master->m_sFilePath;
        // Count() includes the master, so a series of three exposures shows (+2).
        if (series->Count() > 1) info += QStringLiteral(" (+%1)").arg(series->Count() - 1);
        m_pImageInfoLabel->setText(info + " - " + size);
        QString exif;
        if (iso >= 0) exif += " - " + tr("ISO") + QStringLiteral(" %1").arg(iso);
        if (!model.isEmpty()) exif += " - " + QStringLiteral("%1").arg(model);
        m_pExifInfoLabel->setText(exif);
    }
    m_pPositionTitleLabel->setText(tr("Position"));

    // The pointer position counts in pixels of the shown picture, which in preview mode is the
    // smaller preview. Dividing by that size and multiplying by the full size gives the position
    // in the loaded file.
    const bool preview = COptions::getInstance()->m_bPreviewBuffer;
    const float w = static_cast<float>(preview ? series->m_uiPreviewWidth : W);
    const float h = static_cast<float>(preview ? series->m_uiPreviewHeight : H);
    // A document without a size yet reports its origin rather than dividing by zero.
    const float fx = w > 0.0f ? (static_cast<float>(pos.x()) + 0.5f) / w : 0.0f;
    const float fy = h > 0.0f ? (static_cast<float>(pos.y()) + 0.5f) / h : 0.0f;
    // The factor k scales both coordinates after the conversion. With a width of 4096, a preview
    // width of 1024 and x = 100, fx is 100.5 / 1024 and the full-size column is 402; k = 1 shows
    // 402, k = 2 shows 804. The cast drops the fraction.
    const int k = CViewEngineLink::ImageSizeMode();
    m_pPositionLabel->setText(QStringLiteral("(%1,%2)")
                                  .arg(static_cast<int>(static_cast<float>(k) * (static_cast<float>(W) * fx)))
                                  .arg(static_cast<int>(static_cast<float>(k) * (static_cast<float>(H) * fy))) +
                              " -");
    const int red = qRed(rgb), green = qGreen(rgb), blue = qBlue(rgb);
    m_pRedLabel->setText(QString::number(red));
    m_pGreenLabel->setText(QString::number(green));
    m_pBlueLabel->setText(QString::number(blue));
    m_pRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_pBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    // The swatch has no text; the pixel's colour is its background, so a new style sheet is set
    // for each pixel reported.
    m_pColorLabel->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(red)
            .arg(green)
            .arg(blue));
}

void HDRImagePreview::clearStatusBar()
{
    for (QLabel* l : {m_pImageInfoLabel, m_pExifInfoLabel, m_pPositionTitleLabel, m_pPositionLabel, m_pRedLabel,
                      m_pGreenLabel, m_pBlueLabel})
        l->setText(QString());
    // Dropping the sheet removes the swatch's background and border. The three value labels keep
    // their text colours, which do not show while they are empty.
    m_pColorLabel->setStyleSheet(QString());
}
