#pragma once
// The project file type registered with the Linux desktop for the current user: a shared-mime-info
// package, the program's and the type's icons, the program's desktop entry and, unless the user chose
// another application, the type's default application. Rewritten at every start, so that it follows the
// program when it is moved. The file contents come from pure functions; RegisterFileType writes them.
#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

class CDesktopRegistration {
public:
    // The user's data and configuration folders: XDG_DATA_HOME and XDG_CONFIG_HOME when they hold
    // absolute paths, else ~/.local/share and ~/.config.
    struct SFolders {
        QString dataHome;
        QString configHome;
    };
    static SFolders UserFolders();

    // Shows one warning to the user (title, text) and returns when it has been answered.
    using Warn = std::function<void(const QString& title, const QString& text)>;

    // programPath: the program's absolute path, written into the desktop entry's Exec line.
    // iconFolder: the shipped icon theme folder, holding <n>x<n>/apps/<icon>.png and
    // <n>x<n>/mimetypes/<type's icon name>.png for the sizes of kIconSizes.
    CDesktopRegistration(SFolders folders, QString programPath, QString iconFolder, Warn warn);

    // The registration sequence: MIME package, icons, desktop entry, default application (only when
    // the type has no default, an empty one, or this program's entry). The first file or folder that
    // cannot be written shows one warning and ends the sequence; files written before stay. After a
    // complete sequence the desktop's caches are brought up to date when their tools are installed.
    // type "application/x-...", description the type's name for the user, extension ".xyz", icon the
    // program's icon name (also the desktop entry's name: "<icon>.desktop").
    // True when every file was written.
    bool RegisterFileType(const QString& type, const QString& description, const QString& extension,
                          const QString& icon);

    // The pieces, pure.
    static constexpr int kIconSizes[] = {48, 256};
    // "application/x-brelvio-project" -> "application-x-brelvio-project".
    static QString MimeIconName(const QString& type);
    static QByteArray MimePackage(const QString& type, const QString& description, const QString& extension);
    static QByteArray DesktopEntry(const QString& type, const QString& programPath, const QString& icon);
    // The program's path as one argument of an Exec line: quoted by the desktop-entry rules when it
    // holds a reserved character, "%" doubled, then escaped as a string value.
    static QString ExecArgument(const QString& programPath);
    // mimeapps.list with type's default set to desktopId; nullopt when another application is the
    // type's default, which stays. Every other line of the file is kept as it is.
    static std::optional<QByteArray> WithDefaultApplication(const QByteArray& mimeapps, const QString& type,
                                                            const QString& desktopId);

private:
    bool makeFolder(const QString& folder);
    bool writeFile(const QString& path, const QByteArray& contents);
    void runTool(const QString& tool, const QStringList& arguments);

    SFolders m_folders;
    QString m_programPath;
    QString m_iconFolder;
    Warn m_warn;
};
