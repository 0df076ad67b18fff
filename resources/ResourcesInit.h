// Registers the program's embedded resources (":/operators/...", ":/images/...") with Qt. Call once
// before the first ":/" path is read; a static library's resources are not registered on their own.
#pragma once

void BrelvioInitResources();
