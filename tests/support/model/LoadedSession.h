#pragma once
// A document session with a small generated bracket loaded and merged, in a settings folder of its
// own: the starting point of the headless suites of the session's classes. The preview setting is
// off (full-size pictures) for the fixture's lifetime.
#include <QString>
#include <QStringList>

#include "CDocumentSession.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace ModelTest {

class LoadedSession {
public:
    // exposures pictures of width x height with rising brightness (the series adds synthetic
    // exposures to fewer than three); Loaded() tells whether they were loaded and merged.
    explicit LoadedSession(int exposures = 3, int width = 96, int height = 64);
    ~LoadedSession();
    LoadedSession(const LoadedSession&) = delete;
    LoadedSession& operator=(const LoadedSession&) = delete;

    bool Loaded() const { return m_bLoaded; }
    CDocumentSession& Session() { return m_session; }
    CExposureSeries& Series() { return *m_session.Series(); }
    const QStringList& Files() const { return m_files; }
    QString SettingsPath() const { return m_session.SettingsPath(); }
    // The merged picture's samples (interleaved 16-bit RGB).
    std::vector<unsigned short> Merged() const;

private:
    TestSupport::TempDir m_dir;
    ScopedWindowSettings m_settings{PlainLoadOptions()};
    bool m_bPreview;
    QStringList m_files;
    CDocumentSession m_session;
    bool m_bLoaded = false;
};

}  // namespace ModelTest
