/* The Ogg Vorbis decoder, compiled here from Debian's libstb-dev header, so
   every platform (the browser too) builds the same decoder. */
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
