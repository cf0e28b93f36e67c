#include "OpenGL.h"
#include "Failures.h"
#include "RegistryTables.h"

#include <cstddef>
#include <cstdlib>

namespace OpenGL {

namespace {

bool IsContext(HGLRC context) {
  return reinterpret_cast<INT_PTR>(context) > 0;
}

bool IsBitmapDC(HDC dc) {
  const DWORD type = GetObjectType(dc);
  return type == OBJ_METADC || type == OBJ_MEMDC || type == OBJ_ENHMETADC;
}

} // namespace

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

  LoadGLLibraries();
  // Without the libraries there is nothing to call: no context.
  if (!wglChoosePixelFormat || !SetPixelFormat || !wglDescribePixelFormat || !wglCreateContext) {
    if (GLLibraryHandle) {
      RecordGLFailure("the GL library lacks the pixel format and context functions", 0);
    }
    return nullptr;
  }

  // NOTE: no result is examined before wglCreateContext; a format of 0 is passed on as it is.
  // The results are kept only to say why, should no context come of them.
  const int format = wglChoosePixelFormat(dc, &description);
  const DWORD chooseError = GetLastError();
  const bool formatSet = SetPixelFormat(dc, format, &description);
  const DWORD setError = GetLastError();
  wglDescribePixelFormat(dc, format, sizeof(description), &description);
  if (description.dwFlags & PFD_NEED_PALETTE) {
    SetupIndexedPalette(dc, description);
  }

  HGLRC context = wglCreateContext(dc);
  RecordLegacyContextResult(dc, IsContext(context), format, chooseError, formatSet, setError,
                            GetLastError());
  if (FirstContextPending && IsContext(context)) {
    if (wglMakeCurrent) {
      wglMakeCurrent(dc, context);
    }
    QueryImplementationProperties();
    FirstContextPending = false;
    if (wglMakeCurrent) {
      wglMakeCurrent(nullptr, nullptr);
    }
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
  // NOTE: the palette stays selected into the device context for its whole life; it is
  // never deleted here.
  if (palette) {
    SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
  }
}

void ActivateGLContext(HDC dc, HGLRC context) {
  if (!wglGetPixelFormat || !wglMakeCurrent) {
    return;
  }
  const int format = wglGetPixelFormat(dc);
  wglMakeCurrent(dc, context);
  // Extension addresses belong to a pixel format; ask again only when it changes.
  if (format != LastPixelFormat) {
    ResetExtensionEntryPoints();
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
