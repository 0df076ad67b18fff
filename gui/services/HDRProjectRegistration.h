#pragma once
// The start-up step that registers the project file type with the user's desktop, so that project files
// show the program's icon and open in it on a double click. Warnings go through the prompt.
#include <QString>

class IPrompt;

// Registers the type for the program at programPath, with the icons of the data folder; the type's
// name is the translation of "Brelvio Projektdatei" in the program's language. True when every file
// was written; start-up goes on either way.
bool RegisterProjectExtension(IPrompt& prompt, const QString& programPath, const QString& dataFolder);
