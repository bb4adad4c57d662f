/*
 * Sets up and tears down the base part of a writer, and passes requests for status messages on to
 * the shared table.
 */
#include "framework/core/serialization/SerializationContext.h"

bool SerializationContext_init(SerializationContext *self) {
    *self = {};
    // Has to follow the clearing above, which would wipe whatever it sets.
    TorvoObject_init(self);
    self->dispose = SerializationContext_dispose;
    self->errorString = Serialization_errorString;
    return true;
}

void SerializationContext_dispose(TorvoObject *object) {
    TorvoObject_dispose(object);
}

const char *SerializationContext_errorString(int status) {
    return Serialization_errorString(status);
}
