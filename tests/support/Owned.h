#pragma once

#include "framework/core/object/TorvoObject.h"

#include <memory>

struct ObjectDisposer {
    void operator()(TorvoObject *object) const { disposeObject(object); }
};

// An object that is disposed when its scope ends: `auto atlas = owned(GLTextureAtlas_create());`
template <typename Class>
using Owned = std::unique_ptr<Class, ObjectDisposer>;

template <typename Class>
Owned<Class> owned(Class *object) {
    return Owned<Class>(object);
}
