#pragma once

#include "framework/core/utilities/MemoryIO.h"
#include "framework/platform/audio/PCMAudioStream.h"

#include <vorbis/vorbisfile.h>

// Ogg Vorbis decoded on demand, to signed 16-bit little-endian samples. An open stream points into itself, so it must
// not be moved.
struct VorbisAudioStream : PCMAudioStream {
    memreadContext memory; // all of the Ogg data, even of a file, since every seek decodes it afresh
    bool freeData;
    bool fileOpen; // `vorbisFile` needs clearing
    OggVorbis_File vorbisFile;
    int currentSection; // the logical bitstream of the last read
};

// These read the whole file, print what went wrong to standard error, and give null or false.
VorbisAudioStream *VorbisAudioStream_createWithFile(const char *path);
bool VorbisAudioStream_initWithFile(VorbisAudioStream *self, const char *path);

// With `takeOwnership` the stream frees `data` when it is disposed, or at once when it cannot be opened.
VorbisAudioStream *VorbisAudioStream_createWithData(void *data, size_t length, bool takeOwnership);
bool VorbisAudioStream_initWithData(VorbisAudioStream *self, void *data, size_t length, bool takeOwnership);

void VorbisAudioStream_dispose(TorvoObject *object);

size_t VorbisAudioStream_read(PCMAudioStream *stream, size_t bytes, void *buffer, bool loop);
// Decodes everything before the frame afresh, so it costs as much as reading up to there.
int VorbisAudioStream_seek(PCMAudioStream *stream, int32_t frame, int whence);

// Decodes at most one packet. Gives the bytes written, 0 at the end, or vorbisfile's negative code after printing it.
long VorbisAudioStream_readPacket(VorbisAudioStream *self, size_t bytes, void *buffer);
