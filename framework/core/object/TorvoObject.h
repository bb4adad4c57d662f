#pragma once

#include <cstdlib>
#include <type_traits>

// The base of every class-like record. A class `Thing` has three functions:
//   Thing_init     sets up storage that the caller provides, calling its base's init first;
//   Thing_create   does the same in new storage, and returns null when that fails;
//   Thing_dispose  releases what the object owns, then calls its base's dispose by name.
struct TorvoObject {
    bool allocated; // the storage came from a create function, and is freed with the object
    void (*dispose)(TorvoObject *self);
};

TorvoObject *TorvoObject_create();
bool TorvoObject_init(TorvoObject *self);
void TorvoObject_dispose(TorvoObject *self);

// The body of a create function: runs `init` on new, zeroed storage. An init that fails leaves nothing to dispose.
template <typename Class, typename... Parameters>
Class *createObject(bool (*init)(Class *, Parameters...), std::type_identity_t<Parameters>... arguments) {
    static_assert(std::is_base_of_v<TorvoObject, Class> && std::is_trivially_copyable_v<Class>);
    auto *self = static_cast<Class *>(calloc(1, sizeof(Class)));
    if (self == nullptr || !init(self, arguments...)) {
        free(self);
        return nullptr;
    }
    self->allocated = true;
    return self;
}

// Disposes an object of any class. Null is allowed.
inline void disposeObject(TorvoObject *object) {
    if (object != nullptr) {
        object->dispose(object);
    }
}
