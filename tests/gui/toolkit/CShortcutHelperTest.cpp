// The shortcut file's grammar, modifiers and the record of handed-out shortcuts.
#include <gtest/gtest.h>

#include <QFile>
#include <QShortcut>
#include <QWidget>

#include "BrelvioTestPaths.h"
#include "CShortcutHelper.h"
#include "TestSupport.h"

namespace {

QString writeFile(const TestSupport::TempDir& dir)
{
    const QString path = QString::fromStdString(dir.file("shortcuts.ini").string());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[Menu]\ncopy=QKeySequence::Copy\nleft=Qt::Key_Left\nenter=Qt::Key_Enter\nunknown=Qt::Key_Tab\n"
        "save=Ctrl+Shift+S\nchord=\"Ctrl+K, Ctrl+C\"\nopen=Ctrl+O\nnone=\nnostd=QKeySequence::Nothing\n"
        "comma=Ctrl+,\nplainchord=Ctrl+K, Ctrl+C\n"
        "[Other]\nplus=Qt::Key_Plus\n");
    return path;
}

}  // namespace

TEST(CShortcutHelperTest, GrammarAndModifiers)
{
    TestSupport::TempDir dir;
    CShortcutHelper helper(writeFile(dir));
    // Without a category nothing is read or recorded.
    EXPECT_TRUE(helper.GetShortcut("copy").isEmpty());
    EXPECT_TRUE(helper.Categories().isEmpty());

    helper.SetCategory("Menu");
    struct Case {
        const char* name;
        CShortcutHelper::EModifier modifier;
        QKeySequence expected;
    };
    const Case cases[] = {
        {"copy", CShortcutHelper::eSHIFT, QKeySequence(QKeySequence::Copy)},  // standard keys take no modifier
        {"left", CShortcutHelper::eSHIFT, QKeySequence(Qt::SHIFT | Qt::Key_Left)},
        {"left", CShortcutHelper::eNONE, QKeySequence(Qt::Key_Left)},
        {"enter", CShortcutHelper::eNONE, QKeySequence(Qt::Key_Enter)},
        {"unknown", CShortcutHelper::eNONE, QKeySequence()},
        {"unknown", CShortcutHelper::eCONTROL, QKeySequence(Qt::CTRL)},  // the modifier alone
        {"save", CShortcutHelper::eNONE, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"chord", CShortcutHelper::eNONE, QKeySequence(Qt::CTRL | Qt::Key_K)},  // first combination only
        // Unquoted commas, which the INI reader takes for a list: the text as written.
        {"comma", CShortcutHelper::eNONE, QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"plainchord", CShortcutHelper::eNONE, QKeySequence(Qt::CTRL | Qt::Key_K)},
        {"open", CShortcutHelper::eCONTROL, QKeySequence(Qt::CTRL | Qt::Key_O)},  // combined, never Alt+O
        {"open", CShortcutHelper::eSHIFT, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        {"none", CShortcutHelper::eSHIFT, QKeySequence()},
        {"nostd", CShortcutHelper::eNONE, QKeySequence()},
        {"missing", CShortcutHelper::eNONE, QKeySequence()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.modifier));
        EXPECT_EQ(helper.GetShortcut(c.name, c.modifier), c.expected);
    }
}

TEST(CShortcutHelperTest, RecordAndWindowShortcuts)
{
    TestSupport::TempDir dir;
    CShortcutHelper helper(writeFile(dir));
    helper.SetCategory("Menu");
    helper.GetShortcut("left");
    helper.GetShortcut("left");  // the same result is recorded once
    helper.GetShortcut("left", CShortcutHelper::eSHIFT);
    helper.GetShortcut("none");  // empty results are not recorded
    EXPECT_EQ(helper.GetNumberOfShortcuts("Menu", "left"), 2);
    EXPECT_EQ(helper.GetShortcut("Menu", "left", 0), QKeySequence(Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut("Menu", "left", 1), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_TRUE(helper.GetShortcut("Menu", "left", -1).isEmpty());
    EXPECT_TRUE(helper.GetShortcut("Menu", "left", 2).isEmpty());
    EXPECT_EQ(helper.GetNumberOfShortcuts("Menu", "none"), 0);
    EXPECT_EQ(helper.GetNumberOfShortcuts("Other", "plus"), 0);

    QWidget window;
    helper.SetCategory("Other");
    QShortcut* plus = helper.CreateShortcut(&window, "plus");
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->parent(), &window);
    EXPECT_EQ(plus->context(), Qt::WindowShortcut);
    EXPECT_EQ(plus->key(), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(helper.CreateShortcut(&window, "missing"), nullptr);
    ASSERT_EQ(helper.Categories().size(), 2);
    EXPECT_EQ(helper.Categories()[1].name, QString("Other"));
}

TEST(CShortcutHelperTest, InstalledFileUsesTheGrammar)
{
    // Every value of the installed file is a form the helper reads into a shortcut.
    const QString path = QString(BRELVIO_DATA_DIR) + "/settings/shortcuts.ini";
    ASSERT_TRUE(QFile::exists(path));
    QSettings raw(path, QSettings::IniFormat);
    CShortcutHelper helper(path);
    int values = 0;
    for (const QString& category : raw.childGroups()) {
        helper.SetCategory(category);
        raw.beginGroup(category);
        for (const QString& key : raw.childKeys()) {
            // An unquoted comma makes the INI reader split the value into a list.
            const QString value = raw.value(key).toStringList().join(QLatin1Char(','));
            if (value.isEmpty()) continue;
            // A standard key some platforms leave without a binding is allowed to read as none.
            if (value.startsWith("QKeySequence::") && helper.GetShortcut(key).isEmpty()) continue;
            ++values;
            EXPECT_FALSE(helper.GetShortcut(key).isEmpty()) << category.toStdString() << "/" << key.toStdString();
        }
        raw.endGroup();
    }
    EXPECT_GT(values, 20);
    helper.SetCategory("Menu");
    EXPECT_EQ(helper.GetShortcut("propertiesAct"), QKeySequence(Qt::CTRL | Qt::Key_Comma));
}
