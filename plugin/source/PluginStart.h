// The start of the main program: its folder from the plugin.ini that the program writes at its own start, the
// program file "brelvio" in it, started with an argument vector (never through a shell) and waited for.
#pragma once

#include <cstdint>
#include <string>

namespace _sys {
// The user's home folder: $HOME when it is an absolute path, else the password database's entry of this user;
// without a trailing separator. False when there is none.
bool tGetUserFolder(std::string& path);
// The value of "ApplicationPath" in the group "General" of "plugin.ini" in the folder "Brelvio 5" of the home
// folder, with a separator appended; false (and an empty folder) when the file or the key is missing, the file
// cannot be read, or the value is no absolute path.
bool tGetApplicationFolder(std::string& folder);
// The main program's file: "brelvio" in the application folder, when it is a regular file this user may execute
// (a link is followed to such a file); false otherwise.
bool tGetApplicationFile(std::string& path);
// Starts the main program with the transfer file as its one argument. The child inherits standard input, output
// and error and nothing else of this process's descriptors. With wait the call returns only when the child has
// ended. 0 when it was started (and has ended); -30901 when it cannot be started. The platform data are not
// used on this system.
std::int16_t tStartApplication(void* platformData, const char* transferFile, bool wait);
}  // namespace _sys
