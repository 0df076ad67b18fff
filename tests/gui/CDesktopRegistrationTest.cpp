// The project file type's desktop registration: the Exec line read back by the desktop-entry rules, the
// guarded default application, and the files written into temporary data and configuration folders.
#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include "BrelvioTestPaths.h"
#include "CDesktopRegistration.h"
#include "HDRProjectRegistration.h"
#include "ScriptedPrompt.h"

namespace {

// Registers the project file type in temporary folders and reads the written files back. An
// independent reader of Exec lines checks that odd program paths survive the escaping, and a table
// of list contents checks when the default application may be changed. The scene runs the whole
// registration with explicit folders and collects its warnings, while the last test goes through
// the start-up function, which finds its folders by environment variables. The failure tests
// depend on the order in which the files are written, and the scene's list of paths follows that
// order.
const QString kType = QStringLiteral("application/x-brelvio-project");

// The desktop-entry rules as a reader applies them to an Exec value, written from the rules, not from
// the code: the string escapes first, then "%%" and the field codes, then the quoting.
QStringList splitExec(const QString& value)
{
    QString unescaped;
    // First pass, the string escapes. A backslash in a quoted path is escaped twice, so it stands
    // as four in the file: this pass turns four into two, and the quoting pass below turns two
    // into one.
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            // Stepping over the second character keeps it from being read as the start of another
            // escape. A lone backslash at the very end has no partner and is kept as it is.
            const QChar n = value[++i];
            unescaped += n == QLatin1Char('n')   ? QChar('\n')
                         : n == QLatin1Char('t') ? QChar('\t')
                         : n == QLatin1Char('r') ? QChar('\r')
                         : n == QLatin1Char('s') ? QChar(' ')
                                                 : n;
        } else {
            unescaped += value[i];
        }
    }
    QStringList arguments;
    QString current;
    // Tells an empty argument from none: a pair of quotes with nothing between them counts as an
    // argument, a run of spaces does not.
    bool started = false;
    bool quoted = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        // Percent signs are handled before the quotes are looked at, so they mean the same inside
        // and outside them. "%%" becomes "%", and a field code such as "%f" is kept for the
        // comparison. A path containing "%%u" must therefore be written as "%%%%u".
        if (c == QLatin1Char('%') && i + 1 < unescaped.size()) {
            const QChar code = unescaped[++i];
            current += code == QLatin1Char('%') ? QStringLiteral("%") : QStringLiteral("%") + code;
            started = true;
        } else if (quoted) {
            // Inside quotes a backslash makes the next character literal, so an escaped quote does
            // not end the quoting.
            if (c == QLatin1Char('\\') && i + 1 < unescaped.size())
                current += unescaped[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                current += c;
        } else if (c == QLatin1Char('"')) {
            // Quotes do not separate arguments: text directly before or after them joins the same
            // argument.
            quoted = started = true;
        } else if (c == QLatin1Char(' ')) {
            if (started) arguments << current;
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    // The last argument has no space behind it to finish it.
    if (started) arguments << current;
    return arguments;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString execValue(const QByteArray& entry)
{
    for (const QByteArray& line : entry.split('\n')) {
        // Matching at the start of the line leaves out keys that merely end in "Exec=". A raw line
        // break in a path would cut the value short here, so the comparison would fail if it were
        // not escaped.
        if (line.startsWith("Exec=")) return QString::fromUtf8(line.mid(5));
    }
    return {};
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Points the user's data and configuration folders into a temporary folder for the scope.
class ScopedDesktopFolders {
public:
    // The old values are read in the initialiser list, before the body overwrites the variables.
    explicit ScopedDesktopFolders(const QString& root)
        : m_oldData(qgetenv("XDG_DATA_HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        Point(root + QStringLiteral("/data"));
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    }
    ~ScopedDesktopFolders()
    {
        restore("XDG_DATA_HOME", m_oldData);
        restore("XDG_CONFIG_HOME", m_oldConfig);
    }
    // Can be called again within the scope to move only the data folder. The destructor still
    // restores the value saved at the start.
    void Point(const QString& data) { qputenv("XDG_DATA_HOME", data.toUtf8()); }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        // A variable that was not set reads as a null array. It is removed again, because setting
        // it to an empty text would leave it present.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray m_oldData;
    QByteArray m_oldConfig;
};

struct SWarning {
    QString title;
    QString text;
};

// A registration into the folders of one temporary folder, recording its warnings.
struct SRegistrationScene {
    // Declared first because the two folder paths below are built from it. The folder and its
    // contents are deleted with the scene.
    QTemporaryDir root;
    QString data = root.path() + QStringLiteral("/data");
    QString config = root.path() + QStringLiteral("/config");
    QString icons = QString(BRELVIO_DATA_DIR) + "/icons/hicolor";
    std::vector<SWarning> warnings;

    bool Register(const QString& program)
    {
        // Each call builds a new registration, as a new program start would, so only the files
        // carry over from one call to the next.
        CDesktopRegistration registration({data, config}, program, icons, [this](const QString& t, const QString& x) {
            warnings.push_back({t, x});
        });
        return registration.RegisterFileType(kType, QStringLiteral("Brelvio Projektdatei"), QStringLiteral(".brelvio"),
                                             QStringLiteral("brelvio"));
    }
    // The tests pick files by position: 0 is the type package, 1 to 4 are the icons, 5 is the
    // desktop entry and 6 is the list of default applications. A new file has to be inserted where
    // the registration writes it, and the indices adjusted.
    QStringList Written() const
    {
        QStringList files;
        for (const QString& name :
             {QStringLiteral("/mime/packages/brelvio-project.xml"),
              QStringLiteral("/icons/hicolor/48x48/apps/brelvio.png"),
              QStringLiteral("/icons/hicolor/256x256/apps/brelvio.png"),
              QStringLiteral("/icons/hicolor/48x48/mimetypes/application-x-brelvio-project.png"),
              QStringLiteral("/icons/hicolor/256x256/mimetypes/application-x-brelvio-project.png"),
              QStringLiteral("/applications/brelvio.desktop")})
            files << data + name;
        return files << config + QStringLiteral("/mimeapps.list");
    }
};

}  // namespace

TEST(CDesktopRegistration, ExecLineGivesBackThePathAndTheFileCode)
{
    // Each path brings characters that need care at one of the levels: spaces, quotes, dollar
    // signs, backticks and backslashes for the quoting, percent signs for the field codes, tabs
    // and line breaks for the string escapes.
    const QStringList paths = {
        QStringLiteral("/opt/brelvio/bin/brelvio"),
        QStringLiteral("/home/a b/Programme/brelvio"),
        QStringLiteral("/tmp/x \"quoted\" $HOME 100% `id` back\\slash/brelvio"),
        QStringLiteral("/tmp/%f and %%u/brelvio"),
        QStringLiteral("/tmp/it's;(a)|&<b>~#*?/Fotos Südtirol/brelvio"),
        QStringLiteral("/tmp/tab\there/new\nline/brelvio"),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString exec = execValue(CDesktopRegistration::DesktopEntry(kType, path, QStringLiteral("brelvio")));
        // The path must come back as exactly one argument, with the file code as a second one of
        // its own.
        EXPECT_EQ(splitExec(exec), (QStringList{path, QStringLiteral("%f")})) << exec.toStdString();
    }
    // A plain path stays unquoted, as the generic opener of xdg-utils reads the first word as the program.
    EXPECT_EQ(CDesktopRegistration::ExecArgument(QStringLiteral("/opt/brelvio/bin/brelvio")),
              QStringLiteral("/opt/brelvio/bin/brelvio"));
}

TEST(CDesktopRegistration, DefaultApplicationIsSetOnlyWhereTheTypeHasNoOtherDefault)
{
    struct Case {
        const char* name;
        QByteArray before;
        // No value means that the list must not be written, because another application is the
        // default.
        std::optional<QByteArray> after;
    };
    const QByteArray ours = "application/x-brelvio-project=brelvio.desktop\n";
    // A missing entry goes directly below the group's header, and a missing group is added at the
    // end, after a blank line if the list has contents. An existing entry that is empty or names
    // only our application is replaced in its own place. Only the first application of an entry
    // counts as the default: "other;ours" is left alone as foreign, while "ours;b" comes back
    // unchanged with its fallback. Other lines keep their own line endings, even where the
    // inserted line ends differently.
    const Case cases[] = {
        {"no file", "", "[Default Applications]\n" + ours},
        {"other group only", "[Added Associations]\ntext/plain=a.desktop;",
         "[Added Associations]\ntext/plain=a.desktop;\n\n[Default Applications]\n" + ours},
        {"group without the type", "# mine\n[Default Applications]\r\ntext/plain=a.desktop\r\n[X]\nk=v\n",
         "# mine\n[Default Applications]\r\n" + ours + "text/plain=a.desktop\r\n[X]\nk=v\n"},
        {"another default stays", "[Default Applications]\napplication/x-brelvio-project=other.desktop;\n",
         std::nullopt},
        {"another default with ours behind it",
         "[Default Applications]\napplication/x-brelvio-project = other.desktop;brelvio.desktop\n", std::nullopt},
        {"empty default", "[Default Applications]\ntext/plain=a.desktop\napplication/x-brelvio-project=\nb=c\n",
         "[Default Applications]\ntext/plain=a.desktop\n" + ours + "b=c\n"},
        {"our default written again", "[Default Applications]\napplication/x-brelvio-project=brelvio.desktop;\n",
         "[Default Applications]\n" + ours},
        {"ours first with a fallback stays as it is",
         "[Default Applications]\napplication/x-brelvio-project=brelvio.desktop;b.desktop;\n",
         "[Default Applications]\napplication/x-brelvio-project=brelvio.desktop;b.desktop;\n"},
        {"the type in another group does not count",
         "[Added Associations]\napplication/x-brelvio-project=other.desktop;\n[Default Applications]\n",
         "[Added Associations]\napplication/x-brelvio-project=other.desktop;\n[Default Applications]\n" + ours},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> after =
            CDesktopRegistration::WithDefaultApplication(c.before, kType, QStringLiteral("brelvio.desktop"));
        // Must stop the test on a mismatch, since the next line reads the expected value whenever
        // there is a result.
        ASSERT_EQ(after.has_value(), c.after.has_value());
        if (after) EXPECT_EQ(after->toStdString(), c.after->toStdString());
    }
}

TEST(CDesktopRegistration, StartsWriteEveryFileAgainAndFollowTheProgram)
{
    SRegistrationScene scene;
    ASSERT_TRUE(scene.root.isValid());
    ASSERT_TRUE(scene.Register(QStringLiteral("/opt/one/brelvio")));
    EXPECT_TRUE(scene.warnings.empty());
    std::vector<QByteArray> first;
    for (const QString& path : scene.Written()) first.push_back(readAll(path));
    for (const QByteArray& contents : first) EXPECT_NE(contents, QByteArray("<missing>"));
    // The installed icon is a byte-for-byte copy of the supplied one.
    EXPECT_EQ(first[1], readAll(scene.icons + QStringLiteral("/48x48/apps/brelvio.png")));
    const QByteArray package = first[0];
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-brelvio-project\">"));
    EXPECT_TRUE(package.contains("<comment>Brelvio Projektdatei</comment>"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.brelvio\"/>"));

    // Registering the same program again must give identical files, so the list may not gain a
    // second default entry.
    ASSERT_TRUE(scene.Register(QStringLiteral("/opt/one/brelvio")));
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(readAll(scene.Written()[int(i)]), first[i]) << i;

    // The new folder has a space in its name, so the rewritten Exec line has to be quoted as well.
    ASSERT_TRUE(scene.Register(QStringLiteral("/opt/moved here/brelvio")));
    const QByteArray entry = readAll(scene.data + QStringLiteral("/applications/brelvio.desktop"));
    EXPECT_EQ(splitExec(execValue(entry)), (QStringList{QStringLiteral("/opt/moved here/brelvio"), "%f"}));
}

TEST(CDesktopRegistration, AnotherDefaultApplicationAndTheRestOfTheListStay)
{
    SRegistrationScene scene;
    const QByteArray list =
        "[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
        "application/x-brelvio-project=other.desktop\ntext/plain=edit.desktop\n";
    writeFile(scene.config + QStringLiteral("/mimeapps.list"), list);
    ASSERT_TRUE(scene.Register(QStringLiteral("/opt/one/brelvio")));
    // The list is compared byte for byte. The registration still succeeds and writes its desktop
    // entry, so a foreign default is not treated as a failure.
    EXPECT_EQ(readAll(scene.config + QStringLiteral("/mimeapps.list")), list);
    EXPECT_TRUE(QFile::exists(scene.data + QStringLiteral("/applications/brelvio.desktop")));
}

TEST(CDesktopRegistration, FirstFailureShowsOneWarningAndEndsTheSequence)
{
    const QString title = QStringLiteral("Error in setting Registry values");
    {
        SCOPED_TRACE("a file that cannot be written");
        SRegistrationScene scene;
        const QString package = scene.data + QStringLiteral("/mime/packages/brelvio-project.xml");
        QDir().mkpath(package);  // a folder where the file belongs: no write succeeds, not even for root
        EXPECT_FALSE(scene.Register(QStringLiteral("/opt/one/brelvio")));
        ASSERT_EQ(scene.warnings.size(), 1u);
        EXPECT_EQ(scene.warnings[0].title, title);
        EXPECT_EQ(scene.warnings[0].text,
                  QStringLiteral("registration database update failed for key '%1'.").arg(package));
        // The first path is skipped because the folder made above exists there. None of the later
        // files may appear once the first write has failed.
        for (const QString& path : scene.Written().mid(1)) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    }
    {
        SCOPED_TRACE("a folder that cannot be made; the files written before stay");
        SRegistrationScene scene;
        // A plain file takes the place of the folder for the desktop entry, so the sequence fails
        // after the icons and before the list of default applications.
        writeFile(scene.data + QStringLiteral("/applications"), "not a folder");
        EXPECT_FALSE(scene.Register(QStringLiteral("/opt/one/brelvio")));
        ASSERT_EQ(scene.warnings.size(), 1u);
        EXPECT_EQ(scene.warnings[0].title, title);
        EXPECT_EQ(scene.warnings[0].text,
                  QString::fromStdString(std::make_error_code(std::errc::not_a_directory).message()));
        // Position 4 is the last icon, the final file written before the failing step.
        EXPECT_TRUE(QFile::exists(scene.Written()[4]));
        EXPECT_FALSE(QFile::exists(scene.config + QStringLiteral("/mimeapps.list")));
    }
}

TEST(CDesktopRegistration, StartUpStepNamesTheTypeInTheProgramsLanguageAndWarnsThroughThePrompt)
{
    QTemporaryDir root;
    // Declared after the temporary folder, so the environment is restored before that folder is
    // deleted.
    ScopedDesktopFolders folders(root.path());
    QTranslator english;
    ASSERT_TRUE(english.load(QString(BRELVIO_DATA_DIR) + "/translations/brelvio_en_GB.qm"));
    // The type's description is translated during the registration, so the translator has to be
    // installed before the call.
    QCoreApplication::installTranslator(&english);
    ScriptedPrompt prompt;
    EXPECT_TRUE(RegisterProjectExtension(prompt, QStringLiteral("/opt/one/brelvio"), QString(BRELVIO_DATA_DIR)));
    QCoreApplication::removeTranslator(&english);
    EXPECT_TRUE(readAll(root.path() + QStringLiteral("/data/mime/packages/brelvio-project.xml"))
                    .contains("<comment>Brelvio project file</comment>"));
    EXPECT_TRUE(prompt.asked.empty());
    // A data folder the program cannot use: one warning with an Ok button.
    folders.Point(root.path() + QStringLiteral("/config/mimeapps.list"));
    EXPECT_FALSE(
        RegisterProjectExtension(prompt, QStringLiteral("/opt/one/brelvio"), QString(BRELVIO_DATA_DIR)));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].icon, IPrompt::EIcon::eWarning);
    EXPECT_EQ(prompt.asked[0].buttons, QStringList{QStringLiteral("Ok")});
}
