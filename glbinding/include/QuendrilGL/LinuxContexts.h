#pragma once

// The GLX and EGL context operations of the layer on Linux.
