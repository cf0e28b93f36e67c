# MinGW's runtime for every program that links QuendrilGL::OpenGL, in the build tree and from
# the installed package alike. A MinGW program starts only where it finds libstdc++-6.dll,
# libgcc's DLL and libwinpthread-1.dll (Wine ends it with code 53 and no message otherwise); with
# these options it needs none of them. A program that ships those DLLs beside it sets
# QUENDRILGL_STATIC_RUNTIME to OFF.
#
# The C++ runtime of MinGW's posix thread model needs winpthread, which the compiler driver names
# after every library of the link line and as a DLL: its archive is linked whole instead, named
# as a file so that no -Bstatic or -Bdynamic of the program's own is overturned.
set(QuendrilGL_STATIC_RUNTIME_OPTIONS -static-libgcc -static-libstdc++
    "LINKER:--whole-archive,-l:libwinpthread.a,--no-whole-archive")
