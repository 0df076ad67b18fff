#include "TestSupport.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "BrelvioTestPaths.h"

namespace TestSupport {

// The radiance maps of "data/hdr/" are also kept in the repository (the example projects' sources)
// and are read from there, so tests on them run in a clone without ../shared.
std::filesystem::path SharedPath(const std::string& relative)
{
    const std::string radiance = "data/hdr/";
    if (relative.rfind(radiance, 0) == 0) {
        const std::filesystem::path kept =
            std::filesystem::path(BRELVIO_RADIANCE_DIR) / relative.substr(radiance.size());
        if (std::filesystem::exists(kept)) return kept;
    }
    return std::filesystem::path(BRELVIO_SHARED_DIR) / relative;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brelvio-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= double(a.size());
    mb /= double(b.size());
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return sab / std::sqrt(saa * sbb);
}

StdoutCapture::StdoutCapture()
{
    std::fflush(stdout);
    m_file = std::tmpfile();
    if (m_file) {
        m_saved = dup(fileno(stdout));
        dup2(fileno(m_file), fileno(stdout));
    }
}

StdoutCapture::~StdoutCapture()
{
    if (m_saved >= 0) finish();
}

std::string StdoutCapture::finish()
{
    std::string text;
    if (!m_file) return text;
    std::fflush(stdout);
    if (m_saved >= 0) {
        dup2(m_saved, fileno(stdout));
        close(m_saved);
        m_saved = -1;
    }
    std::rewind(m_file);
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, m_file)) > 0) text.append(buf, n);
    std::fclose(m_file);
    m_file = nullptr;
    return text;
}

}  // namespace TestSupport
