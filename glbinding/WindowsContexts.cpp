#include "OpenGL.h"
#include "WindowsContextTables.h"
#include "PropertyRules.h"
#include "RegistryTables.h"
#include "WindowsShared.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace OpenGL {

using namespace Internal;

bool Internal::IsContext(HGLRC context) {
  return reinterpret_cast<INT_PTR>(context) > 0;
}

bool Internal::IsBitmapDC(HDC dc) {
  const DWORD type = GetObjectType(dc);
  return type == OBJ_METADC || type == OBJ_MEMDC || type == OBJ_ENHMETADC;
}

namespace {

// A palette that SetupIndexedPalette made and selected into a device context, and the contexts
// created there since, which draw with it.
struct LayerPalette {
  HDC dc;
  HPALETTE palette;
  std::vector<HGLRC> contexts;
};

std::vector<LayerPalette> LayerPalettes;

// A palette must not be deleted while it is selected: the stock palette takes its place first.
void DeletePalette(const LayerPalette& made) {
  if (GetObjectType(made.dc) != 0 && GetCurrentObject(made.dc, OBJ_PAL) == made.palette) {
    SelectPalette(made.dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  }
  DeleteObject(made.palette);
}

// Its palette goes with the last context that draws with it.
void ForgetPaletteContext(HGLRC context) {
  for (auto made = LayerPalettes.begin(); made != LayerPalettes.end(); ++made) {
    auto found = std::find(made->contexts.begin(), made->contexts.end(), context);
    if (found != made->contexts.end()) {
      made->contexts.erase(found);
      if (made->contexts.empty()) {
        DeletePalette(*made);
        LayerPalettes.erase(made);
      }
      return;
    }
  }
}

} // namespace

void Internal::NotePaletteContext(HDC dc, HGLRC context) {
  for (LayerPalette& made : LayerPalettes) {
    if (made.dc == dc) {
      made.contexts.push_back(context);
    }
  }
}

void Internal::DeleteLayerPalettes() {
  for (const LayerPalette& made : LayerPalettes) {
    DeletePalette(made);
  }
  LayerPalettes.clear();
}

HGLRC CreateGLContext(HDC dc, ContextOption options, BYTE colorBits, BYTE stencilBits) {
  PIXELFORMATDESCRIPTOR description = {};
  description.nSize = sizeof(description);
  description.nVersion = 1;
  description.dwFlags =
      PFD_SUPPORT_OPENGL | (IsBitmapDC(dc) ? PFD_DRAW_TO_BITMAP : PFD_DRAW_TO_WINDOW);
  if (options & DoubleBuffered) {
    description.dwFlags |= PFD_DOUBLEBUFFER;
  }
  if (options & SupportGDI) {
    description.dwFlags |= PFD_SUPPORT_GDI;
  }
  if (options & Stereo) {
    description.dwFlags |= PFD_STEREO;
  }
  description.iPixelType = PFD_TYPE_RGBA;
  description.cColorBits = colorBits;
  description.cDepthBits = 32;
  description.cStencilBits = stencilBits;
  description.iLayerType = PFD_MAIN_PLANE;

  // Under the lock no other thread loads or unloads the libraries meanwhile, and only one
  // records the first context's properties.
  const OperationReport report;
  const LibraryLock lock;
  LoadGLLibraries();
  // Without the libraries there is nothing to call: no context.
  if (!wglChoosePixelFormat || !SetPixelFormat || !wglDescribePixelFormat || !wglCreateContext) {
    if (GLLibraryHandle) {
      RecordGLFailure(LibraryLacksFunctions,
                      "the GL library lacks the pixel format and context functions", 0);
    }
    return nullptr;
  }

  // NOTE: no result is examined before wglCreateContext; a format of 0 is passed on as it is.
  // The first step that failed is kept only to say why, should no context come of them; each
  // code is the one its own call set, so the system's last error is cleared before each.
  ClearGLFailure();
  SetLastError(0);
  const int format = wglChoosePixelFormat(dc, &description);
  if (format <= 0) {
    RecordGLFailure(NoPixelFormat, NoPixelFormatText(dc), GetLastError());
  }
  SetLastError(0);
  if (!SetPixelFormat(dc, format, &description) && format > 0) {
    const DWORD code = GetLastError();
    RecordGLFailure(
        PixelFormatRefused,
        "SetPixelFormat refused pixel format " + std::to_string(format) + CodeText(code), code);
  }
  wglDescribePixelFormat(dc, format, sizeof(description), &description);
  if (description.dwFlags & PFD_NEED_PALETTE) {
    SetupIndexedPalette(dc, description);
  }

  const bool failedBefore = LastGLFailure().Kind != NoFailure;
  SetLastError(0);
  HGLRC context = wglCreateContext(dc);
  if (IsContext(context)) {
    ClearGLFailure();
    NotePaletteContext(dc, context);
  } else if (!failedBefore) {
    const DWORD code = GetLastError();
    RecordGLFailure(
        ContextRefused,
        "wglCreateContext failed on pixel format " + std::to_string(format) + CodeText(code), code);
  }
  if (FirstContextPending && IsContext(context) && wglMakeCurrent) {
    // Only a context that became current can tell; otherwise the next context is asked.
    if (wglMakeCurrent(dc, context)) {
      QueryImplementationProperties();
      FirstContextPending = false;
    }
    wglMakeCurrent(nullptr, nullptr);
  }
  return context;
}

void SetupIndexedPalette(HDC dc, PIXELFORMATDESCRIPTOR description) {
  const unsigned count = PaletteEntryCount(description.cColorBits);
  // A format of 16 colour bits or more cannot be described by a logical palette.
  if (count == 0) {
    return;
  }
  const std::size_t size = offsetof(LOGPALETTE, palPalEntry) + count * sizeof(PALETTEENTRY);
  LOGPALETTE* record = static_cast<LOGPALETTE*>(std::malloc(size));
  if (!record) {
    return;
  }
  record->palVersion = 0x300;
  record->palNumEntries = static_cast<WORD>(count);
  for (unsigned index = 0; index < count; ++index) {
    PALETTEENTRY& entry = record->palPalEntry[index];
    entry.peRed = PaletteChannelValue(index, description.cRedBits, description.cRedShift);
    entry.peGreen = PaletteChannelValue(index, description.cGreenBits, description.cGreenShift);
    entry.peBlue = PaletteChannelValue(index, description.cBlueBits, description.cBlueShift);
    entry.peFlags = 0;
  }
  HPALETTE palette = CreatePalette(record);
  std::free(record);
  if (!palette) {
    return;
  }
  const LibraryLock lock;
  SelectPalette(dc, palette, FALSE);
  RealizePalette(dc);
  // The palette made for this device context before is deselected there now, and goes.
  auto made = std::find_if(LayerPalettes.begin(), LayerPalettes.end(),
                           [dc](const LayerPalette& earlier) { return earlier.dc == dc; });
  if (made == LayerPalettes.end()) {
    LayerPalettes.push_back({dc, palette, {}});
  } else {
    // NOTE: the system may hand out a deleted palette's handle again.
    if (made->palette != palette) {
      DeleteObject(made->palette);
    }
    made->palette = palette;
  }
}

void ActivateGLContext(HDC dc, HGLRC context) {
  const OperationReport report;
  if (!wglGetPixelFormat || !wglMakeCurrent) {
    RecordGLFailure(LibraryNotLoaded, "no OpenGL library is loaded", 0);
    return;
  }
  const int format = wglGetPixelFormat(dc);
  SetLastError(0);
  const bool current = wglMakeCurrent(dc, context);
  if (!current) {
    const DWORD code = GetLastError();
    RecordGLFailure(ActivationFailed, "wglMakeCurrent failed" + CodeText(code), code);
  } else {
    ClearGLFailure();
  }
  if (current) {
    Internal::NoteActivatedContext(context, format);
  }
  // Extension addresses belong to a pixel format; ask again only when it changes, and only of
  // a context that became current. Each variable is written once with its new value, never
  // emptied first: another thread may be calling through it.
  if (current && context && RegistryFunctionsRequested()) {
    // The registry's functions belong to the kind of context as well; a kind met before on this
    // format is swapped in from its table.
    Internal::ReadyContextTables(format);
  } else if (current && format != LastPixelFormat) {
    ResolveExtensionEntryPoints();
    if (RegistryFunctionsRequested()) {
      LoadGLFunctions();
    }
    LastPixelFormat = format;
  }
}

void DeactivateGLContext() {
  if (wglMakeCurrent) {
    wglMakeCurrent(nullptr, nullptr);
  }
}

void DestroyGLContext(HGLRC context) {
  if (IsContext(context) && wglDeleteContext) {
    wglDeleteContext(context);
    ForgetActivatedContext(context);
    const LibraryLock lock;
    ForgetPaletteContext(context);
  }
}

void QueryImplementationProperties() {
  // NOTE: both versions are asked for before the two extension lists; keep this order.
  const std::string glVersion = DriverText(glGetString ? glGetString(GL_VERSION) : nullptr);
  const bool gluPresent = gluGetString != nullptr;
  const std::string gluVersion = DriverText(gluPresent ? gluGetString(GLU_VERSION) : nullptr);
  const std::string glExtensions = DriverText(glGetString ? glGetString(GL_EXTENSIONS) : nullptr);
  const std::string gluExtensions = DriverText(gluPresent ? gluGetString(GLU_EXTENSIONS) : nullptr);
  RecordImplementationProperties(glVersion, glExtensions, gluPresent, gluVersion, gluExtensions);
}

} // namespace OpenGL
