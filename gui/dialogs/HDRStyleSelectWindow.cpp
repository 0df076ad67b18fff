/*
 * Lets the user pick a tint and the round design, holding the accepted values apart from the ones
 * being tried. SetData() fills both sets, and showEvent() finds the marker's place for the
 * accepted colour. Clicks in the field and on the bright box then repaint through
 * updateColorSelectLabel(), which also sets the current colour. Only confirmClicked() copies the
 * current values to the accepted ones that the caller reads.
 */
#include "HDRStyleSelectWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

#include "CStyleColorLink.h"
#include "HDRPixmapCreator.h"
#include "HDRStyleColorLabel.h"

namespace {

const char* const kFrameStyle = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";

// A colour whose bytes add up to more than this opens the lighter field.
constexpr int kBrightSum = 383;

// Adds the three colour bytes and ignores the top one. 0x808080 gives 384 and counts as bright,
// 0x7F7F7F gives 381 and does not.
int byteSum(int color) { return ((color >> 16) & 0xFF) + ((color >> 8) & 0xFF) + (color & 0xFF); }

void showPixels(HDRStyleColorLabel* label, std::vector<unsigned int>& pixels, int width, int height)
{
    // The image uses the vector's memory without copying it, so the vector must hold width *
    // height pixels and outlive the image. Each row takes width * 4 bytes, with no padding.
    QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    label->setPixmap(creator.m_Pixmap);
}

}  // namespace

// The buffers get their final size here, 52500 and 22500 pixels, and are painted over at each
// update. Paint() receives a bare pointer, so the sizes must stay tied to the same constants.
HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent)
    : HDRInfoDialog(parent),
      m_Field(static_cast<std::size_t>(kFieldWidth) * kFieldHeight),
      m_Square(static_cast<std::size_t>(kSquareSide) * kSquareSide)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    auto* column = new QVBoxLayout;
    RowLayout()->insertLayout(0, column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(550);
    column->addWidget(group);
    auto* groupColumn = new QVBoxLayout(group);
    auto* fields = new QHBoxLayout;
    groupColumn->addLayout(fields);
    m_pColorSelectLabel = new HDRStyleColorLabel(group);
    m_pColorSelectLabel->setFixedSize(kFieldWidth, kFieldHeight);
    m_pColorSelectLabel->setToolTip(ToolTipFrame(tr("Tooltip ColorSelectLabel")));
    m_pColorLabel = new HDRStyleColorLabel(group);
    m_pColorLabel->setFixedSize(kSquareSide, kSquareSide);
    m_pColorLabel->setToolTip(ToolTipFrame(tr("Tooltip ColorLabel")));
    for (HDRStyleColorLabel* label : {m_pColorSelectLabel, m_pColorLabel}) {
        label->setStyleSheet(QString::fromLatin1(kFrameStyle));
        label->setScaledContents(true);
    }
    fields->addWidget(m_pColorSelectLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    fields->addWidget(m_pColorLabel, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* boxes = new QHBoxLayout;
    groupColumn->addLayout(boxes);
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBrightCheckBox->setToolTip(ToolTipFrame(tr("Tooltip helles Design")));
    m_pRoundCheckBox = new QCheckBox(tr("rundes Design"), group);
    m_pRoundCheckBox->setToolTip(ToolTipFrame(tr("Tooltip rundes Design")));
    // Starting states only: SetData() sets the round box and showEvent() the bright one.
    for (QCheckBox* box : {m_pBrightCheckBox, m_pRoundCheckBox}) {
        box->setChecked(true);
        boxes->addWidget(box);
    }

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    buttons->addStretch(1);
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setToolTip(ToolTipFrame(tr("tooltip Übernehmen")));
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setToolTip(ToolTipFrame(tr("tooltip Verwerfen")));
    for (QPushButton* button : {m_pConfirmButton, m_pDiscardButton}) {
        button->setFixedSize(106, 34);
        buttons->addWidget(button);
    }

    connect(m_pColorSelectLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);
    // clicked is emitted for the user's action and not by setChecked(), so setting the boxes in
    // code does not run these slots. The colour square's signal is left unconnected; it only
    // displays.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    connect(m_pRoundCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

// Call this before each exec(): the marker and the field are worked out in showEvent(), which does
// not reset the round design.
void HDRStyleSelectWindow::SetData(int color, bool roundDesign)
{
    m_iColor = m_iCurrentColor = color;
    m_bRoundDesign = m_bCurrentRoundDesign = roundDesign;
    m_pRoundCheckBox->setChecked(roundDesign);
}

void HDRStyleSelectWindow::updateColorSelectLabel(float x, float y)
{
    // Paint() fills the field and returns the colour for the marker's place, which becomes the
    // current one.
    m_iCurrentColor = CStyleColorLink::Paint(m_Field.data(), kFieldWidth, kFieldHeight, kFieldWidth,
                                             m_pBrightCheckBox->isChecked(), x, y);
    showPixels(m_pColorSelectLabel, m_Field, kFieldWidth, kFieldHeight);
    // The top byte is alpha and must be set for an opaque square: 0x336699 becomes 0xFF336699.
    const unsigned int fill = 0xFF000000u | (static_cast<unsigned int>(m_iCurrentColor) & 0xFFFFFFu);
    std::fill(m_Square.begin(), m_Square.end(), fill);
    showPixels(m_pColorLabel, m_Square, kSquareSide, kSquareSide);
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    // The place is remembered so that switching the bright box can repaint the field with the
    // marker where it was.
    m_fPosX = x;
    m_fPosY = y;
    updateColorSelectLabel(m_fPosX, m_fPosY);
}

void HDRStyleSelectWindow::brightCheckBoxClicked() { updateColorSelectLabel(m_fPosX, m_fPosY); }

void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bCurrentRoundDesign = m_pRoundCheckBox->isChecked(); }

void HDRStyleSelectWindow::confirmClicked()
{
    // Copied before close(), because the caller reads the accepted values once exec() has
    // returned.
    m_iColor = m_iCurrentColor;
    m_bRoundDesign = m_bCurrentRoundDesign;
    close();
}

void HDRStyleSelectWindow::discardClicked() { close(); }

// Without a help column the base's show and close handling does not apply.
void HDRStyleSelectWindow::showEvent(QShowEvent* event)
{
    // The bright box must be set first, since both the search for the place and the painting
    // depend on it. Afterwards the current colour is the one painted at the place found, not a
    // copy of m_iColor.
    m_pBrightCheckBox->setChecked(byteSum(m_iColor) > kBrightSum);
    CStyleColorLink::Position(kGridWidth, kGridHeight, m_iColor, m_pBrightCheckBox->isChecked(), &m_fPosX, &m_fPosY);
    updateColorSelectLabel(m_fPosX, m_fPosY);
    QDialog::showEvent(event);
}

void HDRStyleSelectWindow::done(int r) { QDialog::done(r); }
