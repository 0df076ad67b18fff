/*
 * Keeps one QSettings object on the path that CPathGuard::SettingsPath lets through. The typed
 * getters go through Value, while SetValue only changes the object in memory and marks it, so the
 * folder is made ready in Sync, which the destructor also calls.
 */
#include "CIniStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "CPathGuard.h"

CIniStore::CIniStore(const QString& path)
    : m_sPath(path), m_pSettings(std::make_unique<QSettings>(CPathGuard::SettingsPath(path), QSettings::IniFormat))
{}

CIniStore::~CIniStore() { Sync(); }

bool CIniStore::Exists(const QString& path) { return QFileInfo::exists(path); }

QVariant CIniStore::Value(const QString& key, const QVariant& fallback) const
{
    return m_pSettings->value(key, fallback);
}

int CIniStore::Int(const QString& key, int fallback) const { return Value(key, fallback).toInt(); }

QString CIniStore::String(const QString& key, const QString& fallback) const { return Value(key, fallback).toString(); }

QStringList CIniStore::Keys() const { return m_pSettings->allKeys(); }

void CIniStore::SetValue(const QString& key, const QVariant& value)
{
    m_pSettings->setValue(key, value);
    m_bChanged = true;
}

bool CIniStore::Sync()
{
    // The flag decides only whether the folder is made. The sync below runs in either case, so it
    // also takes in what changed in the file outside this object.
    if (m_bChanged) {
        // QSettings does not create missing folders: the write would fail without a word.
        QDir().mkpath(QFileInfo(m_sPath).absolutePath());
        m_bChanged = false;
    }
    m_pSettings->sync();
    return m_pSettings->status() == QSettings::NoError;
}
