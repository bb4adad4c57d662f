#pragma once

#include "framework/platform/audio/PCMAudio.h"

#include <cstddef>
#include <cstdint>

// A whole Ogg Vorbis file as signed 16-bit little-endian samples, or null after a line on standard error.
PCMAudio *VorbisAudioIO_loadOggVorbisData(const void *data, size_t length);
PCMAudio *VorbisAudioIO_loadOggVorbisFile(const char *path);

// The game ships no encoder: these always fail.
bool VorbisAudioIO_writeOggVorbisFile();
void *VorbisAudioIO_writeOggVorbisData();

// vorbisfile's callbacks over memory, with a memreadContext as `datasource`.
size_t VorbisAudioIO_memreadFunc(void *destination, size_t size, size_t count, void *datasource);
int VorbisAudioIO_memseekFunc(void *datasource, int64_t offset, int whence);
long VorbisAudioIO_memtellFunc(void *datasource);
