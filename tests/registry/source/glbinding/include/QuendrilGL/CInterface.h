// The operations' C forms.
bool OpenGL_LoadGLLibraries(void);
