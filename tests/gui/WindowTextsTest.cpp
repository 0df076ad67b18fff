// What the user reads in the windows the main window builds, rendered offscreen: in German, English and French
// no label, button, check box, group title or combo entry is narrower than its text, on every page of its tabs
// and stacks and in both modes of the post-processing dock; the load options' disabled values stay readable in
// the theme; the start screen's picture shows whole; the batch window in each of its states and the lines of its
// runs are English and French throughout.
// With BRELVIO_WINDOW_GRABS set to a folder, the rendered windows are written there for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QScreen>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>

#include "BatchFolders.h"
#include "ContinueClicker.h"
#include "BrelvioTestPaths.h"
#include "CBatchResort.h"
#include "CBatchRun.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CElidedLabel.h"
#include "CInfoDock.h"
#include "COptions.h"
#include "CPostProcessing.h"
#include "CWindowRegistry.h"
#include "HDRBatchWindow.h"
#include "HDRMainWindow.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRSlider.h"
#include "MainWindowParts.h"
#include "ModelTestSupport.h"
#include "ProgramLanguage.h"
#include "ResourcesInit.h"
#include "ScopedMainWindow.h"
#include "ScriptedPrompt.h"

namespace {

// The text a widget draws without its mnemonic marks.
QString plain(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

int textWidth(const QWidget* w, const QString& text)
{
    int widest = 0;
    for (const QString& line : plain(text).split(QLatin1Char('\n')))
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The width a combo box needs to show entry i in full, reckoned as the combo box reckons its size hint.
int comboWidth(const QComboBox* combo, int i)
{
    const QFontMetrics& fm = combo->fontMetrics();
    const bool icon = !combo->itemIcon(i).isNull();
    QSize contents(fm.boundingRect(combo->itemText(i)).width() + (icon ? combo->iconSize().width() + 4 : 0),
                   std::max(fm.height(), 14) + 2);
    if (icon) contents.setHeight(std::max(contents.height(), combo->iconSize().height() + 2));
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.currentText = combo->itemText(i);
    opt.currentIcon = combo->itemIcon(i);
    opt.iconSize = combo->iconSize();
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, combo).width();
}

// One text that does not fit: where it is, what it says, the width it has and the width it needs.
struct SCut {
    QString where;
    QString text;
    int width;
    int needed;
};

// Where a label draws its text: the text's extent placed in its contents as its alignment says (a plain text's own
// width: a label's size hint also holds its minimum width).
QRect labelTextRect(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const int extent = rich ? label->sizeHint().width() : textWidth(label, label->text()) + 2 * label->margin();
    const QSize text(std::min(extent, label->contentsRect().width()), label->contentsRect().height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect());
}

// The texts of root's widgets shown now that are narrower than they need, or that a shown sibling covers.
void collectCuts(QWidget* root, const QString& name, QList<SCut>& cuts)
{
    const auto where = [&](const QWidget* w) {
        return name + "/" + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
    };
    const auto cut = [&](QWidget* w, const QString& text, int width, int needed) {
        if (width < needed) cuts.append({where(w), text, width, needed});
    };
    // A sibling drawn over the text hides part of it (the text's rectangle in the parent's coordinates).
    const auto covered = [&](QWidget* w, const QString& text, const QRect& drawn) {
        for (QObject* o : w->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (!sibling || sibling == w || sibling->isWindow() || !sibling->isVisibleTo(root)) continue;
            const QRect overlap = drawn.intersected(sibling->geometry());
            if (overlap.width() > 1 && overlap.height() > 1)
                cuts.append(
                    {where(w) + " under " + where(sibling), text, drawn.width() - overlap.width(), drawn.width()});
        }
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || dynamic_cast<CElidedLabel*>(label)) continue;
            if (!label->pixmap().isNull() || label->hasScaledContents()) continue;
            if (label->wordWrap()) {
                cut(w, label->text(), label->height(), label->heightForWidth(label->width()));
            } else {
                cut(w, label->text(), label->width(), label->sizeHint().width());
                covered(w, label->text(), labelTextRect(label).translated(label->pos()));
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            if (!box->text().isEmpty()) cut(w, box->text(), box->width(), box->sizeHint().width());
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            if (!radio->text().isEmpty()) cut(w, radio->text(), radio->width(), radio->sizeHint().width());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (button->text().isEmpty()) continue;
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            cut(w, button->text(), button->width(), textWidth(button, button->text()) + icon + 6);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (group->title().isEmpty()) continue;
            const int indicator = group->isCheckable() ? 20 : 0;
            cut(w, group->title(), group->width(), textWidth(group, group->title()) + indicator + 8);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // A combo box that shortens its entry with an ellipsis shows that it does.
            if (auto* kit = qobject_cast<GUI::CComboBox*>(combo); kit && kit->ElidesText()) continue;
            for (int i = 0; i < combo->count(); ++i)
                if (!combo->itemText(i).isEmpty()) cut(w, combo->itemText(i), combo->width(), comboWidth(combo, i));
        }
    }
}

// Renders root (which lays it out as showing it would) and collects its cut texts; every page of its tab
// widgets and stacks in turn, each stack and tab widget left on the page it had.
void renderAndCollect(QWidget* root, const QString& name, QList<SCut>& cuts, const QString& grabs)
{
    if (root->isWindow() && !root->testAttribute(Qt::WA_Resized)) root->adjustSize();
    const QImage first = root->grab().toImage();
    if (!grabs.isEmpty()) first.save(grabs + "/" + QString(name).replace('/', '_') + ".png");
    collectCuts(root, name, cuts);
    for (QStackedWidget* stack : root->findChildren<QStackedWidget*>()) {
        if (!stack->isVisibleTo(root) || qobject_cast<QTabWidget*>(stack->parentWidget())) continue;
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == shown) continue;
            stack->setCurrentIndex(i);
            QApplication::processEvents();
            root->grab();
            collectCuts(stack->widget(i), name + "/page " + QString::number(i), cuts);
        }
        stack->setCurrentIndex(shown);
    }
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(root)) continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown) continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            root->grab();
            collectCuts(tabs->widget(i), name + "/" + tabs->tabText(i), cuts);
        }
        tabs->setCurrentIndex(shown);
    }
}

}  // namespace

TEST(WindowTexts, EveryTextFitsItsWidgetInGermanEnglishAndFrench)
{
    BrelvioInitResources();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1600, 1000));
    // The language is stored in the per-user folder: a home of this test's own.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString grabs = qEnvironmentVariable("BRELVIO_WINDOW_GRABS");
    const QString oldLocale = COptions::getInstance()->GetLocale();
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        const ProgramLanguage texts(locale);
        ASSERT_TRUE(texts.Loaded());
        COptions::getInstance()->SetLocale(locale);
        const QString folder = grabs.isEmpty() ? QString() : grabs + "/" + locale;
        if (!folder.isEmpty()) QDir().mkpath(folder);
        QList<SCut> cuts;
        {
            ScopedMainWindow<HDRMainWindow> w;
            w->resize(1600, 1000);
            w->show();
            // The image view and its tool bars, as a loaded picture shows them.
            for (const char* part : {"m_pImagePreview", "toolBarImage", "toolBarPaint"})
                Part<QWidget>(w, part)->setVisible(true);
            QApplication::processEvents();
            renderAndCollect(w.get(), QStringLiteral("main window"), cuts, folder);
            for (const CWindowRegistry::SEntry& e : CWindowRegistry::Table()) {
                QWidget* window = Registered(w, e.id);
                const QString name = e.objectName ? QString::fromLatin1(e.objectName) : QString::number(e.id);
                // A dock is read as it floats beside the window, at the size it asks for.
                if (auto* dock = qobject_cast<QDockWidget*>(window)) {
                    dock->setFloating(true);
                    dock->adjustSize();
                }
                renderAndCollect(window, name, cuts, folder);
                // The post-processing dock's Expert page (the section titles with their counts among it).
                if (auto* pp = qobject_cast<HDRPostProcessingDockWidget*>(window)) {
                    pp->ExpertModeButton()->click();
                    QApplication::processEvents();
                    pp->adjustSize();
                    renderAndCollect(window, name + " expert", cuts, folder);
                    pp->FinishModeButton()->click();
                }
            }
        }
        QStringList lines;
        for (const SCut& c : cuts)
            lines << QStringLiteral("%1: \"%2\" %3 < %4 px").arg(c.where, c.text.left(80)).arg(c.width).arg(c.needed);
        EXPECT_TRUE(cuts.isEmpty()) << cuts.size() << " cut texts:\n" << lines.join('\n').toStdString();
    }
    COptions::getInstance()->SetLocale(oldLocale);
    qputenv("HOME", oldHome);
}

namespace {

// A language's translations that note every text of the given contexts they lack; looked up from the
// batch run's worker too.
class MissedTexts : public QTranslator {
public:
    MissedTexts(const QTranslator& texts, QStringList contexts) : m_texts(texts), m_contexts(std::move(contexts)) {}
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        const QString found = m_texts.translate(context, source, disambiguation, n);
        if (found.isEmpty() && m_contexts.contains(QLatin1String(context))) {
            const QMutexLocker lock(&m_mutex);
            m_missed << QStringLiteral("%1: %2").arg(QLatin1String(context), QString::fromUtf8(source));
        }
        return found;
    }
    bool isEmpty() const override { return false; }
    QStringList Missed() const
    {
        const QMutexLocker lock(&m_mutex);
        QStringList missed = m_missed;
        missed.removeDuplicates();
        return missed;
    }

private:
    const QTranslator& m_texts;
    const QStringList m_contexts;
    mutable QMutex m_mutex;
    mutable QStringList m_missed;
};

// The batch window's German words, and German letters, in a text meant to be English or French.
bool readsGerman(const QString& text)
{
    static const QRegularExpression german(QStringLiteral(
        "[äöüÄÖÜß]|\\b(und|nicht|wird|werden|Belichtungsreihe\\w*|Stapelverarbeitung|abgeschlossen|Restzeit|Minuten?|"
        "Sekunden?|gespeichert|fehlgeschlagen|Speichere|Datei\\w*|Ordner|Quell\\w*|Ziel\\w*|Kopie|starte)\\b"));
    return german.match(text).hasMatch();
}

}  // namespace

TEST(WindowTexts, TheBatchWindowInEachStateAndTheLinesOfItsRunsReadInEnglishAndFrench)
{
    BrelvioInitResources();
    ModelTest::InitEngine();
    const QString grabs = qEnvironmentVariable("BRELVIO_WINDOW_GRABS");
    TestSupport::TempDir settings, source;
    for (int k = 0; k < 2; ++k)
        ASSERT_TRUE(
            BatchFolders::WriteJpeg(source.file("img" + std::to_string(k) + ".jpg"), 640, 520, unsigned(k + 1)));
    const QString folder = QString::fromStdString(source.path().string());
    for (const char* locale : {"en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator texts;
        ASSERT_TRUE(texts.load(QStringLiteral("brelvio_%1").arg(locale), QString(BRELVIO_DATA_DIR) + "/translations/"));
        MissedTexts recorder(texts,
                             {"HDRBatchWindow", "HDRBatchExposureWidget", "CBatchResort", "ProgressWindowTitle"});
        QApplication::installTranslator(&recorder);
        const QString shots = grabs.isEmpty() ? QString() : grabs + "/" + locale;
        if (!shots.isEmpty()) QDir().mkpath(shots);
        TestSupport::TempDir target;
        CDocumentSession session(QString::fromStdString(settings.path().string()) + "/");
        ScriptedPrompt prompt;
        ModelTest::ScopedWindowSettings windowSettings{ModelTest::PlainLoadOptions()};
        QList<SCut> cuts;
        QStringList lines;  // what the window and its runs say besides its controls
        {
            HDRBatchWindow window(session, prompt, nullptr, {});
            ContinueClicker clicker;  // a run's end keeps its log on screen until Continue
            window.SetRunPreset(std::make_shared<const CPostProcessing>());
            window.setWindowMode(0);
            window.setHDRMode(0);
            window.show();
            const auto scan = [&] {
                window.MatchModeComboBox()->setCurrentIndex(1);
                window.SourcePathLineEdit()->setText(folder);
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return !window.IsLoadingImages() && window.PreviewsFinished(); }, 60000));
                lines << window.StatusLabel()->text() << window.SeriesGroupBox()->title();
            };
            const auto waitEnd = [&] {
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return !window.StartRequested() && !window.ProcessThread() && !window.ProgressScope(); },
                    60000));
                lines << window.LastRunReport().messages << window.StatusLabel()->text();
            };
            lines << window.windowTitle() << window.StatusLabel()->text();
            scan();
            renderAndCollect(&window, "batch", cuts, shots);
            // The start waits for new previews with its button saying so, then runs.
            window.TargetPathLineEdit()->setText(QString::fromStdString(target.path().string()));
            window.startPreviewCalculation(-1, -1, true);
            window.startClicked();
            lines << window.StartButton()->text();
            renderAndCollect(&window, "batch starting", cuts, shots);
            waitEnd();
            // The resort run with its rows and its warning (the window keeps its switch hidden: clicked as a test can).
            window.ResortCheckBox()->click();
            for (const IPrompt::SQuestion& asked : prompt.asked) lines << asked.title << asked.text << asked.buttons;
            renderAndCollect(&window, "batch resort", cuts, shots);
            window.ResortMaskLineEdit()->setText("Name_###_##");
            scan();
            window.TargetPathLineEdit()->setText(QString::fromStdString(target.path().string()));
            window.startClicked();
            waitEnd();
            if (window.ResortCheckBox()->isChecked()) window.ResortCheckBox()->click();
            // The series browser.
            window.setWindowMode(1);
            scan();
            lines << window.windowTitle();
            renderAndCollect(&window, "browser", cuts, shots);
            window.reject();
        }
        // Every line a run can send, its estimates in both number forms and each way a series or a file fails.
        for (const double estimate : {0.0, 61000.0, 125000.0}) lines << CBatchRun::ProgressText(1, 2, estimate);
        for (const EBatchOutcome outcome :
             {EBatchOutcome::eNotLoaded, EBatchOutcome::eNoMemory, EBatchOutcome::eNotWritten})
            lines << CBatchRun::FailureText(outcome);
        using EFailure = CBatchResort::EFailure;
        for (const EFailure kind : {EFailure::eFolder, EFailure::eTargetExists, EFailure::eCopy, EFailure::eIncomplete,
                                    EFailure::eRename, EFailure::eDelete})
            lines << CBatchResort::Describe({kind, "/a/img0.jpg", "/b/Name_001_01.jpg"});
        QApplication::removeTranslator(&recorder);

        EXPECT_TRUE(recorder.Missed().isEmpty()) << recorder.Missed().join('\n').toStdString();
        QStringList german;
        for (const QString& line : lines)
            if (line.isEmpty() || readsGerman(line)) german << '"' + line + '"';
        EXPECT_TRUE(german.isEmpty()) << german.join('\n').toStdString();
        QStringList cut;
        for (const SCut& c : cuts)
            cut << QStringLiteral("%1: \"%2\" %3 < %4 px").arg(c.where, c.text.left(80)).arg(c.width).arg(c.needed);
        EXPECT_TRUE(cuts.isEmpty()) << cut.join('\n').toStdString();
    }
}

namespace {

// Two texts drawn side by side that run into each other ("low" and "Highlight compression" read as one word): the
// shown labels of one parent whose inked glyphs share rows and stand closer than a blank column apart, two where
// letters or digits meet (a unit sign such as "%" stands out from a word by its shape).
constexpr int kTextGap = 2;
int neededGap(const QString& left, const QString& right)
{
    return left.back().isLetterOrNumber() && right.front().isLetterOrNumber() ? kTextGap : 1;
}
QRect inkRect(const QLabel* label)
{
    const QRect advance = labelTextRect(label).translated(label->pos());
    const QRect ink = label->fontMetrics().boundingRect(plain(label->text()));
    return {advance.left() + ink.left(), advance.top(), ink.width(), advance.height()};
}
void collectCrowded(QWidget* root, const QString& name, QList<SCut>& cuts)
{
    QList<QLabel*> labels;
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root) && !label->text().trimmed().isEmpty() && label->pixmap().isNull() &&
            !label->wordWrap() && !label->text().contains('\n') && !Qt::mightBeRichText(label->text()))
            labels << label;
    for (QLabel* a : labels)
        for (QLabel* b : labels) {
            if (a->parentWidget() != b->parentWidget()) continue;
            const QRect ra = inkRect(a), rb = inkRect(b);
            if (ra.left() >= rb.left() || ra.bottom() < rb.top() || rb.bottom() < ra.top()) continue;
            const int gap = rb.left() - ra.right() - 1;
            const int needed = neededGap(a->text().trimmed(), b->text().trimmed());
            if (gap < needed)
                cuts.append({name + "/" + a->text() + " beside " + b->text(), a->text() + b->text(), gap, needed});
        }
}

// The visible texts of root's widgets: labels, buttons, check boxes, group titles and combo entries.
QStringList shownTexts(QWidget* root)
{
    QStringList texts;
    if (auto* group = qobject_cast<QGroupBox*>(root)) texts << group->title();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root)) continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << plain(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << group->title();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    texts.removeAll(QString());
    return texts;
}

// English words that German does not share, in a text meant to be German.
bool readsEnglish(const QString& text)
{
    static const QRegularExpression english(
        QStringLiteral("\\b(colou?rs?|constancy|contrast|local|glare|veiling|the|and|of|with|turn|left|right|low|"
                       "high|strength|strong|weak|brightness|light|shadows?|highlights?|noise|sharpen|sharpness|blur|"
                       "smooth\\w*|amount|size|hue|saturation|exposure|curve|masking|grain|angle|centre|center|"
                       "small|large|none|soft|hard|wave|distort\\w*|solari[sz]e|posteri[sz]e|luminance)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return english.match(text).hasMatch();
}

// German words and letters in a text meant to be English or French.
bool readsGermanOnAPage(const QString& text)
{
    static const QRegularExpression german(QStringLiteral(
        "[äöüÄÖÜß]|\\b(und|nicht|links|rechts|drehen|gering|stark|schwach|hoch|niedrig|klein|groß|wenig|viel|"
        "Stärke|Farbe\\w*|Farb\\w+|Helligkeit|Kontrast|Schärfe|Glättung|Radius\\w+|Kreis|Motiv|eckig|rund|"
        "farblos|farbig|flach|invers|weich|hart|dunkel|hell)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    return german.match(text).hasMatch();
}

}  // namespace

// Every operator the stack offers, its control page as the program shows it: no text cut, covered or run into its
// neighbour, none left in another language (and none of its texts or tool tips without a translation where the
// source text is not the language's own), in German, English and French.
TEST(WindowTexts, EveryOperatorPageReadsWholeInGermanEnglishAndFrench)
{
    BrelvioInitResources();
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString grabs = qEnvironmentVariable("BRELVIO_WINDOW_GRABS");
    const QString oldLocale = COptions::getInstance()->GetLocale();
    QDomDocument file;
    QFile definitionFile(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(definitionFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setContent(&definitionFile));
    QHash<QString, QDomElement> definitions;  // the first definition of each kernel
    const QDomNodeList operators = file.elementsByTagName("operator");
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        if (op.attribute("visible") == "1" && op.attribute("version").toInt() <= 2 &&
            !definitions.contains(op.attribute("kernel")))
            definitions.insert(op.attribute("kernel"), op);
    }
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        const bool german = QLatin1String(locale) == QLatin1String("de_DE");
        QTranslator texts;
        ASSERT_TRUE(texts.load(QStringLiteral("brelvio_%1").arg(locale), QString(BRELVIO_DATA_DIR) + "/translations/"));
        // The pickers' and sliders' own texts (in German, the source language, none is missed).
        MissedTexts recorder(texts, german ? QStringList() : QStringList{"HDRPositionPicker", "HDRSlider",
                                                                           "HDRPostProcessingDockWidget"});
        QApplication::installTranslator(&recorder);
        COptions::getInstance()->SetLocale(locale);
        const QString folder = grabs.isEmpty() ? QString() : grabs + "/" + locale + "/operators";
        if (!folder.isEmpty()) QDir().mkpath(folder);
        QList<SCut> cuts;
        QStringList wrong;
        QStringList offered;
        {
            ScopedMainWindow<HDRMainWindow> w;
            w->resize(1600, 1000);
            w->show();
            w->updateDockWidgets(HDRMainWindow::ePOSTPROCESSING_DOCK);
            auto* dock = Registered<HDRPostProcessingDockWidget>(w, CWindowRegistry::ePostProcessingDock);
            dock->ExpertModeButton()->click();
            dock->Section(HDRPostProcessingDockWidget::ePages)->setVisible(true);
            const auto& entries = dock->Catalogue().Entries();
            for (int i = 0; i < entries.size(); ++i) {
                if (!entries[i].offered) continue;
                dock->ShowParameterPage(i);
                QApplication::processEvents();
                QWidget* page = dock->ParameterStack()->widget(i);
                const QImage shot = page->grab().toImage();
                const QString name = entries[i].op.m_sKernel;
                if (!folder.isEmpty()) shot.save(folder + "/" + name + ".png");
                collectCuts(page, name, cuts);
                collectCrowded(page, name, cuts);
                offered << name;
                for (const QString& text : shownTexts(page))
                    if (german ? readsEnglish(text) : readsGermanOnAPage(text)) wrong << name + ": \"" + text + '"';
            }
        }
        QApplication::removeTranslator(&recorder);
        EXPECT_GE(offered.size(), 88);
        QStringList lines;
        for (const SCut& c : cuts)
            lines << QStringLiteral("%1: \"%2\" %3 < %4 px").arg(c.where, c.text.left(80)).arg(c.width).arg(c.needed);
        EXPECT_TRUE(cuts.isEmpty()) << cuts.size() << " cut texts:\n" << lines.join('\n').toStdString();
        EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " texts in another language:\n"
                                     << wrong.join('\n').toStdString();
        // The definition texts of the offered operators and of their shown controls, with their tool tips: in
        // English and French each has a translation; in German (their own language) the tool tips, whose sources
        // are keys.
        QStringList missed = recorder.Missed();
        for (const QString& kernel : offered) {
            const QDomElement op = definitions.value(kernel);
            QStringList sources{op.attribute("name"), "tooltip " + kernel};
            for (QDomElement c = op.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
                if (c.attribute("visible") == "1" && c.attribute("version").toInt() <= 2)
                    for (const char* attribute : {"name", "low", "high", "tooltip"}) sources << c.attribute(attribute);
            for (const QString& source : sources) {
                if (source.trimmed().isEmpty() || (german && !source.startsWith("tooltip", Qt::CaseInsensitive)))
                    continue;
                if (texts.translate("PPOperators.xml", source.toUtf8().constData()).isEmpty())
                    missed << kernel + ": " + source;
            }
        }
        missed.removeDuplicates();
        EXPECT_TRUE(missed.isEmpty()) << missed.size() << " texts without a translation:\n"
                                      << missed.join('\n').toStdString();
    }
    COptions::getInstance()->SetLocale(oldLocale);
    qputenv("HOME", oldHome);
}

namespace {

// The spread of grey levels inside a widget as drawn, its frame left out: text against its background.
int drawnContrast(QWidget* w)
{
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int low = 255, high = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            low = std::min(low, qGray(image.pixel(x, y)));
            high = std::max(high, qGray(image.pixel(x, y)));
        }
    return high - low;
}

}  // namespace

TEST(WindowTexts, DisabledValuesInTheLoadOptionsStayReadableInTheTheme)
{
    BrelvioInitResources();
    ScopedMainWindow<HDRMainWindow> w;
    QWidget* options = Registered(w, CWindowRegistry::eRAWDevelopmentWindow);
    options->adjustSize();
    options->grab();
    // The denoise group starts unchecked: its slider is disabled with it; the temperature box says "auto".
    auto* denoise = options->findChild<HDRSlider*>(QStringLiteral("m_pDenoiseSlider"));
    ASSERT_NE(denoise, nullptr);
    ASSERT_FALSE(denoise->isEnabled());
    EXPECT_GT(drawnContrast(denoise->ValueBox()), 60);
    auto* temperature = options->findChild<QSpinBox*>(QStringLiteral("m_pWhiteBalanceSpinBox"));
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->text(), "auto");
    EXPECT_GT(drawnContrast(temperature), 60);
    // A slider switched off on its own (not with its group) reads the same.
    auto* sharpness = options->findChild<HDRSlider*>(QStringLiteral("m_pDeGhostSlider"));
    ASSERT_NE(sharpness, nullptr);
    sharpness->SetEnabled(false);
    EXPECT_GT(drawnContrast(sharpness->ValueBox()), 60);
}

TEST(WindowTexts, TheStartScreenShowsItsPictureOfHowToBeginWhole)
{
    // Without network the start screen is its picture alone: at the window's first size none of it is cut.
    BrelvioInitResources();
    ScopedMainWindow<HDRMainWindow> w;
    w->show();
    QApplication::processEvents();
    auto* start = Registered<CInfoDock>(w, CWindowRegistry::eInfoDockStart);
    ASSERT_TRUE(start->isVisible());
    auto* browser = start->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    // The picture the page shows: the resource its (sealed) document gives.
    const QImage picture = QImage::fromData(
        browser->document()->resource(QTextDocument::ImageResource, QUrl("../images/back.png")).toByteArray());
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(browser->viewport()->width(), picture.width());
    EXPECT_GE(browser->viewport()->height(), picture.height());
}

TEST(WindowTexts, TheShortcutListNamesEachMenuEntryAsTheMenuDoes)
{
    // A user looks a listed key up in the menu: the list's label is the entry's text, without its
    // "..." and without a state after a colon ("Rahmenfarbe: Ambient").
    BrelvioInitResources();
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        const ProgramLanguage texts(locale);
        ASSERT_TRUE(texts.Loaded());
        {
            ScopedMainWindow<HDRMainWindow> w;
            int compared = 0;
            for (const QAction* action : w->findChildren<QAction*>()) {
                const QString name = action->objectName();
                if (name.isEmpty()) continue;
                const QByteArray source =
                    (name == QLatin1String("newProjectAct") ? QStringLiteral("[Menu]newprojectact") : "[Menu]" + name)
                        .toUtf8();
                const QString label = QCoreApplication::translate("HDRShortcutWindow", source.constData());
                if (label == QLatin1String(source)) continue;  // not in the list
                QString entry = action->text().remove(QLatin1Char('&'));
                entry = entry.left(entry.indexOf(QLatin1Char(':'))).trimmed();
                if (entry.endsWith(QLatin1String("..."))) entry.chop(3);
                EXPECT_EQ(label, entry) << name.toStdString();
                ++compared;
            }
            EXPECT_GE(compared, 28);
        }
    }
    qputenv("HOME", oldHome);
}

// The windows that size themselves after the screen see one of 1600 x 1000 pixels, as under the virtual X
// server of the program's walks, instead of the offscreen platform's 800 x 800.
int main(int argc, char** argv)
{
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (config.open(QIODevice::WriteOnly))
        config.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600, "height": 1000,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
