// The layer's own variables that C reaches too.
extern int LastPixelFormat;
