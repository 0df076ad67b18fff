/*
 * Shows the Exif data of one exposure as a column of collapsible text categories, with a button
 * that opens the master's GPS position on a map. The constructor builds a fixed set of category
 * and browser pairs once; later updates only fill, show or hide them. The session drives the
 * content: viewChanged picks the exposure and fills the dock through UpdateExif, documentChanged
 * empties it once the series is gone. CExifCategories supplies headers, HTML and heights, and
 * resizeContent turns the heights into fixed sizes after a fill, a collapse or a show.
 */
#include "CExifDock.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CSealedTextDocument.h"
#include "HDRCollapsible.h"

namespace {

// A function-local static, created at first use and shared by every dock in the process.
CExifDock::UrlOpener& urlOpener()
{
    static CExifDock::UrlOpener opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}

}  // namespace

// Returns the opener in force before, so that a caller can put it back later; an empty function
// restores the desktop's own handler.
CExifDock::UrlOpener CExifDock::SetUrlOpener(UrlOpener opener)
{
    UrlOpener previous = urlOpener();
    urlOpener() = opener ? std::move(opener) : [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return previous;
}

CExifDock::CExifDock(CDocumentSession& session, IPrompt&, const QString& title, QWidget* parent)
    : HDRDockWidget(title, parent), m_session(session)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setMinimumSize(kDockWidth, kDockWidth);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QVBoxLayout* layout = ContentLayout();
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Categories count from 1, the arrays from 0: category 1 sits at index 0.
    for (int k = 1; k <= CExifCategories::kCount; ++k) {
        auto* category = new HDRCollapsible(this);
        layout->addWidget(category);
        category->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        // Headers come from the file (the maker note's names the camera): shown as plain text.
        category->TitleLabel()->setTextFormat(Qt::PlainText);
        auto* browser = new QTextBrowser(this);
        CSealedTextDocument::Seal(browser);  // the values come from the picture file
        category->AddWidget(browser, true, true);
        browser->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        // A click on a link in the values neither navigates the browser nor opens anything.
        browser->setOpenLinks(false);
        // The scroll bars are widgets with context menus of their own, so the policy on the
        // browser alone would not cover them.
        for (QWidget* w : {static_cast<QWidget*>(browser), static_cast<QWidget*>(browser->verticalScrollBar()),
                           static_cast<QWidget*>(browser->horizontalScrollBar())})
            w->setContextMenuPolicy(Qt::NoContextMenu);
        // Categories 1 and 2 get true, the others false, as in ShowDefaultCategories. This runs
        // before the connect below, so building the dock triggers no resizeContent.
        category->Collapse(k <= 2);
        category->hide();
        connect(category, &HDRCollapsible::collapse, this, &CExifDock::resizeContent);
        m_apCategories[std::size_t(k - 1)] = category;
        m_apBrowsers[std::size_t(k - 1)] = browser;
    }
    auto* gap = new QLabel;
    gap->setFixedHeight(10);
    layout->addWidget(gap);
    m_pGpsButton = new QPushButton(tr("GPS-Position auf einer Karte öffnen"));
    m_pGpsButton->setToolTip("<H3><p>" + tr("tooltip GPS-Position auf einer Karte öffnen") + "</p></H3><p></p>");
    m_pGpsButton->setFixedHeight(30);
    layout->addWidget(m_pGpsButton);
    connect(m_pGpsButton, &QPushButton::clicked, this, &CExifDock::gpsButtonClicked);
    connect(&m_session, &CDocumentSession::documentChanged, this, &CExifDock::documentChanged);
    connect(&m_session, &CDocumentSession::viewChanged, this, &CExifDock::viewChanged);
    ShowDefaultCategories();
}

void CExifDock::UpdateExif(CExposure* exposure)
{
    setWindowTitle(m_sTitle + ": " + (exposure ? exposure->m_sFileName : QString()));
    // Has to come before the loop and resizeContent, since both read the categories it fills.
    // Without an exposure it gets null and the title ends after the colon.
    m_categories.Take(exposure ? exposure->GetExif() : nullptr);
    for (int k = 1; k <= CExifCategories::kCount; ++k) {
        const CExifCategories::SCategory& c = m_categories.Category(k);
        if (c.shown) {
            Category(k)->SetHeader(c.header);
            Browser(k)->setHtml(c.html);
        }
        // A category not shown keeps its old header and text and is merely hidden; they are
        // replaced when it is next shown.
        Category(k)->setVisible(c.shown);
    }
    resizeContent();
}

void CExifDock::ShowDefaultCategories()
{
    for (int k = 1; k <= CExifCategories::kCount; ++k) {
        HDRCollapsible* c = Category(k);
        // Blocked so that resizeContent does not run once per category. The earlier state is
        // restored rather than false, so a block set by a caller survives. The sizes are left for
        // the next resizeContent.
        const bool blocked = c->blockSignals(true);
        c->Collapse(k <= 2);
        c->blockSignals(blocked);
    }
}

void CExifDock::resizeContent()
{
    // Until Take has received data there are no rows to measure.
    if (!m_categories.Taken()) return;
    int height = 0;
    for (int k = 1; k <= CExifCategories::kCount; ++k) {
        const CExifCategories::SCategory& c = m_categories.Category(k);
        if (!c.shown) continue;
        const int h = CExifCategories::Height(c.rows, Category(k)->IsOpened());
        Category(k)->setFixedSize(CExifCategories::kCategoryWidth, h);
        height += h;
    }
    // With two shown categories of 200 and 30 the height is 230 and the content becomes 280 high.
    // Its width is kCategoryWidth + 20, and the dock may grow 20 beyond that.
    Content()->setFixedSize(CExifCategories::kCategoryWidth + 20, height + 50);
    setMaximumWidth(Content()->width() + 20);
}

// Concerns the master, which need not be the exposure whose data is displayed. True only when both
// coordinates are present; without a master in the series the outputs stay untouched.
bool CExifDock::masterPosition(QString* latitude, QString* longitude) const
{
    const CExposureSeries* series = m_session.Series();
    CExposure* master = series ? series->Master() : nullptr;
    if (!master || !series->Exists(master)) return false;
    *latitude = master->GetGPSNSvalue();
    *longitude = master->GetGPSWEvalue();
    return !latitude->isEmpty() && !longitude->isEmpty();
}

void CExifDock::gpsButtonClicked()
{
    // The document may have been closed since the button was shown: then there is nothing to open.
    QString latitude, longitude;
    if (!masterPosition(&latitude, &longitude)) return;
    const QUrl url = CExifCategories::MapUrl(latitude, longitude);
    if (url.isValid()) urlOpener()(url);
}

void CExifDock::documentChanged()
{
    // Only a closed document is handled here; with a series present the content arrives through
    // viewChanged.
    if (m_session.Series()) return;
    m_categories.Take(nullptr);
    for (HDRCollapsible* c : m_apCategories) c->hide();
    ShowDefaultCategories();
}

void CExifDock::viewChanged()
{
    CExposure* shown = m_session.DisplayedExposure();
    // The displayed exposure comes first, then the master. With neither, the dock keeps what it
    // shows.
    if (!shown && m_session.Series()) shown = m_session.Series()->Master();
    if (shown) UpdateExif(shown);
}

void CExifDock::showEvent(QShowEvent* event)
{
    QString latitude, longitude;
    // The button's visibility is decided only here, so a change of master while the dock is open
    // takes effect at the next show.
    m_pGpsButton->setVisible(masterPosition(&latitude, &longitude));
    QWidget::showEvent(event);
    resizeContent();
    if (!isVisible()) return;
    // Comes after resizeContent, which sets a maximum width that the docked case must override.
    // setFixedWidth pins both minimum and maximum, so the floating case sets both again to make
    // the width adjustable.
    if (isFloating()) {
        setMinimumWidth(kDockWidth);
        setMaximumWidth(Content()->width() + 20);
    } else {
        setFixedWidth(kDockWidth);
    }
}

void CExifDock::closeEvent(QCloseEvent* event)
{
    // Emitted for every close event, also one from a close() in code, and before the base class
    // handles it.
    emit closeClicked();
    QDockWidget::closeEvent(event);
}
