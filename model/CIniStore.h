#pragma once
// CIniStore: one small INI file of the class layer (kernel.ini, language.ini), read and written in
// the program's one INI form (QSettings' INI format: a [General] section, keys as given, values in
// Qt's text forms), so every key and value stays byte-compatible with the files already stored.
//
// QSettings keeps the files it has read in a process-wide cache and re-reads one only when its size
// or modification time changed: a file rewritten outside the program with the same size within the
// file system's time resolution is still read from the cache.
//
// Threading: an instance is used by one thread; instances on different files are independent.
#include <memory>

#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

class CIniStore {
public:
    // Opens path; nothing is read or created until a value is asked for or written. A path that names a FIFO,
    // device or socket reads as empty and is never written (logged).
    explicit CIniStore(const QString& path);
    // Writes pending changes (as Sync does).
    ~CIniStore();
    CIniStore(const CIniStore&) = delete;
    CIniStore& operator=(const CIniStore&) = delete;

    // True when the file exists.
    static bool Exists(const QString& path);
    const QString& Path() const { return m_sPath; }

    // The stored value of key, or fallback when the key is missing.
    QVariant Value(const QString& key, const QVariant& fallback = QVariant()) const;
    // The value as a whole number: fallback when the key is missing, 0 when its text is no number.
    int Int(const QString& key, int fallback = 0) const;
    QString String(const QString& key, const QString& fallback = QString()) const;

    // Every key the file holds ("Group/key" for keys of a group), in no particular order.
    QStringList Keys() const;

    void SetValue(const QString& key, const QVariant& value);

    // Writes pending changes, creating the file's folder first when it is missing. True when the
    // file is up to date (also with nothing to write), false when it could not be written.
    bool Sync();

private:
    QString m_sPath;
    std::unique_ptr<QSettings> m_pSettings;
    bool m_bChanged = false;
};
