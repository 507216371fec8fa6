// The Wuffs peer: the first frame of a GIF file as blue, green, red (malloc; free it), or null.
#pragma once
#ifdef __cplusplus
extern "C" {
#endif
unsigned char* WuffsReadGif(const char* path, int* width, int* height);
#ifdef __cplusplus
}
#endif
