// A stand-in for the main program in the host plug-in's suites, installed as "brelvio" in a test's application
// folder: started with a transfer file, it records its arguments and its open descriptors, reads the transfer
// file and, as BRELVIO_FAKE_RESULT asks, leaves a result image as the main program would, then exits 0.
//   BRELVIO_FAKE_RECORD  file that gets "argc N", one "argv I=TEXT" per argument, one "fd N" per descriptor and
//                        the "SigBlk:" and "SigIgn:" lines of /proc/self/status (blocked and ignored signals)
//   BRELVIO_FAKE_RESULT  "mirror": the exported image with every row reversed, header unchanged;
//                        "bad-header": a result whose header names another size; unset or anything else: none
#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string readAll(const std::string& path)
{
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return std::string();  // a FIFO would never end
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

bool writeAll(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::string unescaped(const std::string& text)
{
    static const char* const kEntities[][2] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& entity : kEntities) {
            const std::size_t length = std::strlen(entity[0]);
            if (text.compare(i, length, entity[0]) == 0) {
                out += entity[1];
                i += length;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// The text of the first element of that name.
std::string element(const std::string& xml, const std::string& name)
{
    const std::size_t open = xml.find("<" + name + ">");
    if (open == std::string::npos) return std::string();
    const std::size_t begin = open + name.size() + 2;
    const std::size_t end = xml.find("</" + name + ">", begin);
    return end == std::string::npos ? std::string() : unescaped(xml.substr(begin, end - begin));
}

// Offset of the pixels after the four header tokens (each ended by one white-space character); 0 when the
// header is not whole.
std::size_t headerEnd(const std::string& image, std::vector<std::string>& tokens)
{
    std::size_t i = 0;
    for (int t = 0; t < 4; ++t) {
        std::string token;
        while (i < image.size() && image[i] != ' ' && image[i] != '\n') token += image[i++];
        if (i >= image.size()) return 0;
        ++i;
        tokens.push_back(token);
    }
    return i;
}

void record(int argc, char** argv)
{
    const char* path = std::getenv("BRELVIO_FAKE_RECORD");
    if (path == nullptr) return;
    std::string lines = "argc " + std::to_string(argc) + "\n";
    for (int i = 0; i < argc; ++i) lines += "argv " + std::to_string(i) + "=" + argv[i] + "\n";
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(dir);
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == own) continue;
            lines += std::string("fd ") + entry->d_name + "\n";
        }
        ::closedir(dir);
    }
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigBlk:", 0) == 0 || line.rfind("SigIgn:", 0) == 0) lines += line + "\n";
    }
    writeAll(path, lines);
}

}  // namespace

int main(int argc, char** argv)
{
    record(argc, argv);
    if (argc < 2) return 0;
    const std::string xml = readAll(argv[1]);
    const std::string mode = std::getenv("BRELVIO_FAKE_RESULT") != nullptr ? std::getenv("BRELVIO_FAKE_RESULT") : "";
    const std::string input = element(xml, "ImportPath") + "/" + element(xml, "Image0000");
    const std::string output = element(xml, "ExportPath") + "/" + element(xml, "ExportImage");
    if (mode == "mirror") {
        std::string image = readAll(input);
        std::vector<std::string> tokens;
        const std::size_t begin = headerEnd(image, tokens);
        if (begin == 0) return 3;
        const std::size_t width = std::strtoul(tokens[1].c_str(), nullptr, 10);
        const std::size_t height = std::strtoul(tokens[2].c_str(), nullptr, 10);
        const std::size_t pixel = tokens[0] == "PF" ? 12 : 6;
        if (image.size() - begin != width * height * pixel) return 3;
        for (std::size_t y = 0; y < height; ++y) {
            char* row = image.data() + begin + y * width * pixel;
            for (std::size_t a = 0, b = width - 1; a < b; ++a, --b) {
                for (std::size_t k = 0; k < pixel; ++k) std::swap(row[a * pixel + k], row[b * pixel + k]);
            }
        }
        if (!writeAll(output, image)) return 4;
    } else if (mode == "bad-header") {
        if (!writeAll(output, "P6\n1\n1\n65535\n" + std::string(6, '\x7f'))) return 4;
    }
    return 0;
}
