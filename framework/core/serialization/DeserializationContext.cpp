/*
 * Sets up and tears down the base part of a reader, whose operations a subclass fills in
 * afterwards.
 */
#include "framework/core/serialization/DeserializationContext.h"

bool DeserializationContext_init(DeserializationContext *self) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = DeserializationContext_dispose;
    self->errorString = Serialization_errorString;
    return true;
}

void DeserializationContext_dispose(TorvoObject *object) {
    TorvoObject_dispose(object);
}
