// brelvio_plugin_host: runs the filter library on a document file as a raster editor would.
//   brelvio_plugin_host --plugin LIBRARY [--document FILE] [--out FILE] [--mode grey|rgb] [--depth 8|16|32]
//                       [--selectors 1,2,3,4,5] [--abort-after N] [--no-big-document] [--image-mode N]
//                       [--no-about-text]
// Prints one line per callback and one per selector ("selector N result=R"); the about call's text line by line
// ("about: LINE"), unless --no-about-text offers the filter no text callback. Exit code 0 when every selector
// gave 0, 1 when one gave another code, 2 for a bad command line, a document or library that cannot be had, or
// a mode the filter's property table does not enable.
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CPluginHost.h"

namespace {

int usage(const std::string& message)
{
    std::cerr << "brelvio_plugin_host: " << message << "\n"
              << "usage: brelvio_plugin_host --plugin LIBRARY [--document FILE] [--out FILE] [--mode grey|rgb]\n"
              << "       [--depth 8|16|32] [--selectors 1,2,3,4,5] [--abort-after N] [--no-big-document]\n"
              << "       [--image-mode N] [--no-about-text]\n";
    return 2;
}

bool toInt(const std::string& text, long low, long high, long& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return *end == '\0' && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string plugin, document, out;
    long planes = 0, depth = 0, abortAfter = 0, imageMode = -1;
    bool bigDocument = true, aboutText = true;
    std::vector<std::int16_t> selectors = {1, 2, 3, 4, 5};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--no-big-document") {
            bigDocument = false;
            continue;
        }
        if (option == "--no-about-text") {
            aboutText = false;
            continue;
        }
        if (i + 1 >= argc) return usage("missing value after " + option);
        const std::string value = argv[++i];
        if (option == "--plugin") {
            plugin = value;
        } else if (option == "--document") {
            document = value;
        } else if (option == "--out") {
            out = value;
        } else if (option == "--mode") {
            if (value != "grey" && value != "rgb") return usage("--mode is grey or rgb");
            planes = value == "grey" ? 1 : 3;
        } else if (option == "--depth") {
            if (!toInt(value, 8, 32, depth) || (depth != 8 && depth != 16 && depth != 32)) {
                return usage("--depth is 8, 16 or 32");
            }
        } else if (option == "--abort-after") {
            if (!toInt(value, 1, 1 << 30, abortAfter)) return usage("--abort-after needs a count above 0");
        } else if (option == "--image-mode") {
            if (!toInt(value, 0, 32767, imageMode)) return usage("--image-mode needs a host mode number");
        } else if (option == "--selectors") {
            selectors.clear();
            std::stringstream list(value);
            std::string item;
            long selector = 0;
            while (std::getline(list, item, ',')) {
                if (!toInt(item, -32768, 32767, selector)) return usage("bad selector " + item);
                selectors.push_back(static_cast<std::int16_t>(selector));
            }
            if (selectors.empty()) return usage("--selectors needs at least one selector");
        } else {
            return usage("unknown option " + option);
        }
    }
    if (plugin.empty()) return usage("--plugin is required");

    CPluginHost host;
    host.SetEcho(&std::cout);
    std::string error;
    if (!host.Load(plugin, error)) {
        std::cerr << "brelvio_plugin_host: " << error << "\n";
        return 2;
    }
    if (!document.empty()) {
        CHostDocument picture;
        if (!CHostDocument::Read(document, static_cast<std::int32_t>(planes), static_cast<std::int32_t>(depth), picture,
                                 error)) {
            std::cerr << "brelvio_plugin_host: " << error << "\n";
            return 2;
        }
        host.SetDocument(std::move(picture));
    } else if (planes != 0 || depth != 0) {
        host.SetDocument(CHostDocument::Make(1, 1, planes == 0 ? 1 : static_cast<std::int32_t>(planes),
                                             depth == 0 ? 8 : static_cast<std::int32_t>(depth)));
    }
    if (imageMode >= 0) host.Record().imageMode = static_cast<std::int16_t>(imageMode);
    host.SetBigDocument(bigDocument);
    host.SetWithoutAboutText(!aboutText);
    host.SetAbortAfter(static_cast<int>(abortAfter));
    // A host never offers the filter a mode its property table does not enable.
    if (!host.IsModeEnabled(host.Record().imageMode)) {
        std::cerr << "brelvio_plugin_host: the filter is not enabled for image mode " << host.Record().imageMode
                  << "\n";
        return 2;
    }
    bool failed = false;
    for (std::int16_t selector : selectors) failed |= host.RunSelector(selector) != filterNoErr;
    if (!out.empty() && !host.Document().Write(out, error)) {
        std::cerr << "brelvio_plugin_host: " << error << "\n";
        return 2;
    }
    return failed ? 1 : 0;
}
