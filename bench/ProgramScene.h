#pragma once

// The demonstration's scene and frame once more, written as a program for OpenGL32 is written
// and built on the layer through OpenGLProgram.h (ProgramScene.cpp): with its plain names, again
// with the check of calls switched on (the Checked forms) and with the check of every call's
// errors (the ErrorChecked forms). Each has a context of its own.

#include <windows.h>

HGLRC CreateProgramContext(HDC dc);
void MakeProgramContextCurrent(HDC dc, HGLRC context);
void DestroyProgramContext(HGLRC context);
void SetupProgramScene(int width, int height);
void RenderProgramFrame(HDC dc);

HGLRC CreateProgramContextChecked(HDC dc);
void MakeProgramContextCurrentChecked(HDC dc, HGLRC context);
void DestroyProgramContextChecked(HGLRC context);
void SetupProgramSceneChecked(int width, int height);
void RenderProgramFrameChecked(HDC dc);

HGLRC CreateProgramContextErrorChecked(HDC dc);
void MakeProgramContextCurrentErrorChecked(HDC dc, HGLRC context);
void DestroyProgramContextErrorChecked(HGLRC context);
void SetupProgramSceneErrorChecked(int width, int height);
void RenderProgramFrameErrorChecked(HDC dc);
