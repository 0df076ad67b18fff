#pragma once
// What the batch window's tests build around it: the main window's help host, the three docks the
// window takes its presets and merge settings from, and a preset that changes every pixel.
#include <gtest/gtest.h>

#include <QRect>
#include <QSettings>
#include <QString>
#include <filesystem>
#include <memory>
#include <utility>

#include "CDocumentSession.h"
#include "CPostProcessing.h"
#include "HDRBatchWindow.h"
#include "HDRInfoDialog.h"
#include "HDROperatorDockWidget.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetsDockWidget.h"
#include "IAddonPresets.h"
#include "PresetTestFiles.h"

namespace BatchWindowTest {

// The main window's part: its help text and height.
class InfoHost : public GUI::IInfoHost {
public:
    explicit InfoHost(QString help = {}) : text(std::move(help)) { m_previous = Set(this); }
    ~InfoHost() override { Set(m_previous); }
    bool InfoShown() const override { return false; }
    void SetInfoShown(bool) override {}
    QString InfoText() const override { return text; }
    void HideInfoDock() override {}
    void ShowInfoText(const QString& html) override { text = html; }
    QRect MainWindowGeometry() const override { return QRect(0, 0, 1600, height); }
    mutable QString text;
    int height = 1000;

private:
    GUI::IInfoHost* m_previous;
};

// The merge, post-processing and presets docks of a session, the presets read from folders.
struct Docks {
    HDROperatorDockWidget merge;
    std::unique_ptr<HDRPostProcessingDockWidget> post;
    HDRPresetsDockWidget presets;

    Docks(CDocumentSession& session, IPrompt& prompt, const PresetTest::Folders& folders)
        : merge{session, prompt, nullptr},
          post{[&] {
              // The dock reports every operator page it builds.
              testing::internal::CaptureStdout();
              auto dock = std::make_unique<HDRPostProcessingDockWidget>(session, prompt, nullptr);
              testing::internal::GetCapturedStdout();
              return dock;
          }()},
          presets{session, prompt, "Voreinstellungen", nullptr, folders.Data(), folders.User(), IAddonPresets::None()}
    {
    }
    HDRBatchWindow::SPeers Peers() { return {&merge, &presets, post.get(), nullptr}; }
};

// A preset of one operator that changes every pixel, stored in folder.
inline std::shared_ptr<CPostProcessing> NegativePreset(const std::filesystem::path& folder)
{
    const QString path = QString::fromStdString((folder / "negative.ini").string());
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("DisplayName", "Negativ");
        ini.setValue("Operator_000000/Kernel", "MP_calcPixelNegative");
        ini.setValue("Operator_000000/bActive", true);
    }
    auto preset = std::make_shared<CPostProcessing>();
    preset->SetSettingsPath(path);
    preset->FromSettings();
    return preset;
}

}  // namespace BatchWindowTest
