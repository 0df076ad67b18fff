// Build step: writes the device source's row constants from the kernel table, so that a device
// kernel reads its layer, geometry and spline rows by its name instead of repeating numbers:
//   #define MP_ROWS_TMintense_LAYER 6
// (-1: the kernel has no such row). Usage: MP_WriteKernelRows <output file>; the file is written
// only when its text changes, so an unchanged table rebuilds nothing.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "MP_KernelTable.h"

namespace {

void writeRows(std::ostringstream& out, const MP_KernelEntry& row)
{
    const std::string name = std::string(row.name).substr(std::char_traits<char>::length("MP_calcPixel"));
    out << "#define MP_ROWS_" << name << "_LAYER " << int(row.layerRow) << "\n";
    out << "#define MP_ROWS_" << name << "_GEOMETRY " << int(row.geometryRow) << "\n";
    out << "#define MP_ROWS_" << name << "_SPLINE " << int(row.splineRow) << "\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: MP_WriteKernelRows <output file>\n");
        return 2;
    }
    std::ostringstream text;
    text << "// Generated at build time from the kernel table (engine/kernel/MP_KernelTable.cpp): the parameter\n"
            "// rows of every kernel; -1 for none. Do not edit: change the table.\n";
    for (const MP_KernelEntry& row : MP_kernelTable) writeRows(text, row);
    for (const MP_KernelEntry& row : MP_registryOnlyKernels) writeRows(text, row);
    {
        std::ifstream old(argv[1], std::ios::binary);
        const std::string present((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
        if (old && present == text.str()) return 0;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text.str();
    return file.good() ? 0 : 1;
}
