/*
 * Resets a stream's base fields, so derived types must install their own functions afterwards.
 */
#include "framework/platform/audio/PCMAudioStream.h"

bool PCMAudioStream_init(PCMAudioStream *self) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = PCMAudioStream_dispose;
    return true;
}

void PCMAudioStream_dispose(TorvoObject *object) {
    TorvoObject_dispose(object);
}
