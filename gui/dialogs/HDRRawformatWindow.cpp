/*
 * Shows the camera models from an embedded text file as an HTML list grouped by producer, which
 * can be narrowed to one producer and opened in the web browser. The model list and the producer
 * list derived from it are static, so dialogs share them. Each show and each change of the combo
 * box rebuilds the page through CreateText(), which keeps the HTML in m_strText for both the text
 * view and the browser export. The combo box and CreateText() rely on the same index layout, so
 * changes to one must be matched in the other.
 */
#include "HDRRawformatWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "CComboBox.h"
#include "GuiDrawing.h"
#include "CSealedTextDocument.h"
#include "IPrompt.h"
#include "Platform.h"

namespace {

// Keeps the file's order and any duplicates; if the resource cannot be opened the list is empty
// and no error is raised.
QStringList readModels()
{
    QFile file(QStringLiteral(":/cameras/cameras.txt"));
    QStringList models;
    if (!file.open(QIODevice::ReadOnly)) return models;
    // Trimming also removes a carriage return left by the split, and the empty piece after a final
    // newline is skipped.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) models << QString::fromLatin1(line.trimmed());
    return models;
}

// The words before each entry's first blank, in order of first appearance; words that differ only
// in letter case count as one.
QStringList producersOf(const QStringList& models)
{
    QStringList producers;
    for (const QString& model : models) {
        // Without a blank indexOf() gives -1, and left(-1) returns the whole entry as the word.
        const QString word = model.left(model.indexOf(QLatin1Char(' ')));
        if (!producers.contains(word, Qt::CaseInsensitive)) producers << word;
    }
    return producers;
}

}  // namespace

const QStringList& HDRRawformatWindow::Models()
{
    // Read once on first use; an empty result from a failed read also stays until the program
    // ends.
    static const QStringList kModels = readModels();
    return kModels;
}

const QStringList& HDRRawformatWindow::Producers()
{
    static const QStringList kProducers = producersOf(Models());
    return kProducers;
}

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent, IPrompt& prompt, const QSize& screen,
                                       const QString& settingsFolder)
    : HDRInfoDialog(parent), m_Prompt(prompt), m_sSettingsFolder(settingsFolder), m_Opener(CBrowserPage::OpenWithSystem)
{
    setWindowTitle(tr("Rawformat Window Title"));
    const QSize text = CBrowserPage::TextSize(screen);
    m_iTextWidth = text.width();
    m_iTextHeight = text.height();

    auto* column = new QVBoxLayout;
    RowLayout()->addLayout(column, 0);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* producerRow = new QHBoxLayout;
    column->addLayout(producerRow);
    producerRow->setAlignment(Qt::AlignCenter);
    m_pProducerLabel = new QLabel(tr("Hersteller:"), this);
    producerRow->addWidget(m_pProducerLabel);
    m_pProducerComboBox = new GUI::CComboBox(this);
    producerRow->addWidget(m_pProducerComboBox);
    m_pProducerComboBox->setFixedWidth(200);
    m_pProducerComboBox->setToolTip(ToolTipFrame(tr("Tooltip Hersteller wählen")));
    // Adding the first item moves the current index from -1 to 0, which would run CreateText()
    // before m_pTextBrowser exists if the signal were already connected.
    m_pProducerComboBox->addItem(tr("alle Hersteller"));
    // The separator takes up index 1, so Producers()[k] sits at combo index k + 2.
    m_pProducerComboBox->insertSeparator(1);
    m_pProducerComboBox->addItems(Producers());
    m_pProducerComboBox->setMaxVisibleItems(30);
    // Connected only now: filling the combo rebuilds nothing.
    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);

    m_pTextBrowser = new QTextBrowser(this);
    CSealedTextDocument::Seal(m_pTextBrowser);
    column->addWidget(m_pTextBrowser, 0);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iTextWidth, m_iTextHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Scroll bars bring context menus of their own, which the policy set on the browser does not
    // cover.
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    const int width = Platform::kWindowsSizes ? 126 : 156;
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pBrowserButton->setFixedHeight(34);
    GUI::FixWidthForTexts(m_pBrowserButton, width);
    m_pBrowserButton->setToolTip(ToolTipFrame(tr("Tooltip Rawformat im Browser öffnen")));
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pCloseButton->setFixedHeight(34);
    GUI::FixWidthForTexts(m_pCloseButton, width);
    m_pCloseButton->setToolTip(ToolTipFrame(tr("Rawformat Window verlassen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
}

void HDRRawformatWindow::CreateText()
{
    const int chosen = m_pProducerComboBox->currentIndex();
    const QStringList& models = Models();
    const QStringList& producers = Producers();
    const QString version = QStringLiteral("%1 %2 -%3 %4%5")
                                .arg(QCoreApplication::translate("Program", "VERSION_NAME"),
                                     QCoreApplication::translate("Program", "VERSION_NORMAL"), QString(),
                                     QString::fromLatin1(Platform::kVersionText), QString());
    // The title counts the whole model list even while a filter is active; the headings below
    // carry the count per producer.
    QString t = "<center><p><font size=6><b>" + tr("Rawformat Title") + " (" + QString::number(models.size()) +
                ")</b></font></p></center>";
    t += "<center><p><font size=5>" + version + "</font></p></center>";
    // Index 0 means all producers. Index 4, for example, names producers[2], the same entry the
    // loop below lets through with k = 2.
    if (chosen != 0)
        t += "<br><center><p><font size=6><i>" + tr("Suchfilter") + ": " + producers.value(chosen - 2) +
             "</i></font></p></center>";
    for (int k = 0; k < producers.size(); ++k) {
        if (chosen != 0 && chosen != k + 2) continue;
        const QString& producer = producers[k];
        QString block;
        int count = 0;
        for (const QString& model : models) {
            // The first blank must directly follow the producer, so a longer word with the same
            // beginning does not match: for "Abc" (size 3), "Abc X1" has its blank at 3 and gives
            // "X1", while "Abcd X1" has it at 4 and is skipped.
            if (!model.startsWith(producer, Qt::CaseSensitive) || model.indexOf(QLatin1Char(' ')) != producer.size())
                continue;
            block += "<p>" + model.mid(producer.size() + 1) + "</p>";
            ++count;
        }
        t += "<br><center><p><font size=6><u>" + producer + " (" + QString::number(count) +
             ")</u></font></p></center><center><font size=5>" + block + "</font></center>";
    }
    m_strText = t;
    // setText() guesses the format; the leading tag makes it treat the string as HTML.
    m_pTextBrowser->setText(m_strText);
}

void HDRRawformatWindow::producerSelected(int) { CreateText(); }

void HDRRawformatWindow::browserClicked()
{
    const QString path = HtmlFilePath();
    const QUrl url = QUrl::fromLocalFile(path);
    QString failure;
    // Writes the page as last built, including an active filter. The opener runs only after a
    // successful write, and an empty opener counts as a failed start.
    if (!CBrowserPage::Write(path, m_strText))
        failure = tr("Die Liste konnte nicht geschrieben werden:") + " " + path;
    else if (!m_Opener || !m_Opener(url))
        failure = tr("Der Webbrowser konnte nicht gestartet werden:") + " " + path;
    if (failure.isEmpty()) return;
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = tr("Rawformat Window Title");
    q.text = failure;
    q.buttons = {tr("Ok")};
    m_Prompt.Ask(q);
}

void HDRRawformatWindow::confirmClicked() { close(); }

void HDRRawformatWindow::CloseControlled() { reject(); }

// Without a help column the base's show and close handling does not apply.
void HDRRawformatWindow::showEvent(QShowEvent* event)
{
    // The constructor builds no text, so this fills the view and m_strText before the window can
    // be used.
    CreateText();
    QDialog::showEvent(event);
}

// Goes past HDRInfoDialog straight to QDialog, which hides the window and stores r as the result.
void HDRRawformatWindow::done(int r) { QDialog::done(r); }
