#pragma once

// What the layer's Linux sources share among themselves: the library handles' internals, the
// failure codes of dlopen, GLX and EGL, and the current-context checks. Never installed.
