// Where the plug-in suites find the built filter library, the test host, Python and the stand-in main
// program. Their paths are compiled into a source generated for each test program (plugin/CMakeLists.txt),
// not into the suites, so that a suite's object is the same for clones in any folder.
#pragma once

namespace PluginTestFolders {
const char* FilterLibrary();
const char* PluginHost();
const char* Python();
const char* FakeMainFolder();
}  // namespace PluginTestFolders

#define BRELVIO_FILTER_LIBRARY (PluginTestFolders::FilterLibrary())
#define BRELVIO_PLUGIN_HOST (PluginTestFolders::PluginHost())
#define BRELVIO_PLUGIN_PYTHON (PluginTestFolders::Python())
#define BRELVIO_FAKE_MAIN_FOLDER (PluginTestFolders::FakeMainFolder())
