#pragma once

#include "OpenGL.h"

#include <string>

// State shared by the window and the drawing code; all 0 until start-up sets it.
extern HWND MainWindow;
extern HDC MainDC;
extern int ScreenWidth;
extern int ScreenHeight;
extern int RotationAngle;

// Registers "glClass" and creates the hidden, screen-sized "Quendril" window. When the class
// cannot be registered it tells the user and ends the process.
void CreateMainWindow();
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The names of the functions that SetupScene and RenderFrame call and the libraries lack,
// separated by spaces; empty when all are there.
std::string MissingSceneFunctions();
// Puts a new, current rendering context into the state the demonstration draws with.
void SetupScene();
// Draws the mesh turned 10 degrees further than last time and presents it.
void RenderFrame();
