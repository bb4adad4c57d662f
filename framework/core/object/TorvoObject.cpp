/*
 * Implements the base record, whose dispose frees the storage only if createObject has marked it
 * as allocated.
 */
#include "framework/core/object/TorvoObject.h"

TorvoObject *TorvoObject_create() {
    return createObject(TorvoObject_init);
}

bool TorvoObject_init(TorvoObject *self) {
    self->allocated = false;
    self->dispose = TorvoObject_dispose;
    return true;
}

void TorvoObject_dispose(TorvoObject *self) {
    if (self->allocated) {
        free(self);
    }
}
