#pragma once
// Helpers of the document-model suites: a progress sink that records what the model posts, a
// scoped replacement of the window settings the model reads, and small image files written
// with the image library.
#include <initializer_list>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "CProgress.h"
#include "IWindowSettings.h"
#include "SOperator.h"

class QDomDocument;
struct FIBITMAP;

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ModelTest {

// An operator of a preset running kernel with the given parameter rows, named after its kernel.
inline SOperator makeOperator(const char* kernel, std::initializer_list<SParameter> parameters, bool active = true)
{
    SOperator op;
    op.m_sKernel = kernel;
    op.m_sName = kernel;
    op.m_bActive = active;
    for (const SParameter& p : parameters) op.m_vParameters.append(p);
    return op;
}

struct SMessage {
    int category;
    QString text;
    int level;
};

// Installs itself as the progress sink for its lifetime and records every message.
class RecordingProgress : public IProgressSink {
public:
    RecordingProgress() { m_previous = CProgress::SetSink(this); }
    ~RecordingProgress() override { CProgress::SetSink(m_previous); }
    void OpenCategory(int category, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        categories.push_back(category);
    }
    void SetTitle(const QString& title) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        titles.push_back(title);
    }
    void AddMessage(int category, const QString& text, int level, float) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        messages.push_back({category, text, level});
    }
    void SetProgress(int, float progress) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        progress_.push_back(progress);
    }
    // Messages of the given level.
    std::vector<QString> Texts(int level) const
    {
        std::vector<QString> out;
        for (const SMessage& m : messages)
            if (m.level == level) out.push_back(m.text);
        return out;
    }

    std::vector<int> categories;
    std::vector<QString> titles;
    std::vector<SMessage> messages;
    std::vector<float> progress_;

private:
    IProgressSink* m_previous = nullptr;
    std::mutex m_mutex;
};

// Window settings with given load options and options-window state, installed for its lifetime.
class ScopedWindowSettings : public IWindowSettings {
public:
    explicit ScopedWindowSettings(SLoadOptions load = {}, SOptionsWindowState options = {})
        : m_load(load), m_options(options)
    {
        m_previous = IWindowSettings::Set(this);
    }
    ~ScopedWindowSettings() override { IWindowSettings::Set(m_previous); }
    SLoadOptions LoadOptions() const override { return m_load; }
    SOptionsWindowState OptionsWindow() const override { return m_options; }
    void SetLuminanceRGBBySliderValues() const override { ++sliderCalls; }

    mutable int sliderCalls = 0;

private:
    SLoadOptions m_load;
    SOptionsWindowState m_options;
    IWindowSettings* m_previous = nullptr;
};

// Load options with every development step and the alignment off.
SLoadOptions PlainLoadOptions();

// Initialises the engine once per program (start values, two pool threads).
void InitEngine();

// Writes a width x height 24-bit picture whose pixel (x, y) is (r, g, b) = f(x, y) through the
// image library in the given format ("jpg", "tif", "png"); false when it cannot be written.
bool WriteRGB8(const std::string& path, int width, int height, unsigned seed);
// A smoothly textured 24-bit PNG whose brightness scales with level (0..1): one exposure of a
// bracket. Returns the path.
std::string WriteBracketPicture(const std::string& path, int width, int height, double level);

// Runs a command line; its exit status.
int Run(const std::string& command);
// The trimmed standard output of a program run on arguments (at most a minute); empty when it is
// missing or fails.
QString ToolOutput(const QString& program, const QStringList& args);
// Whether two bitmaps have the same size, depth and pixel bytes.
bool SamePixels(FIBITMAP* a, FIBITMAP* b);

// The bytes of a file (empty when it cannot be read), and a file made of bytes (a test failure when
// it cannot be written).
QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);
// width x height 16-bit RGB samples of a repeating ramp (sample i is i * 37 mod 4096).
std::vector<unsigned short> GradientSamples(int width, int height);

// The built-in operator definition file, parsed; the caller has initialised the resources.
QDomDocument BuiltInOperatorDefinitions();

}  // namespace ModelTest
