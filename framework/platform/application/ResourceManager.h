#pragma once

#include "framework/core/object/TorvoObject.h"

#include <cstddef>
#include <cstdint>

// A load gives null when it fails. Both may reference and release other resources.
using ResourceLoadFunc = void *(*)(const char *resourceName, void *context);
using ResourceUnloadFunc = void (*)(void *resource, void *context);

struct ResourceTypeHandler {
    char *typeName;
    ResourceLoadFunc load;     // may be null
    ResourceUnloadFunc unload; // may be null
    void *context;
};

struct LoadedResource {
    const char *typeName; // the handler's own
    char *name;
    void *resource;
    int32_t referenceCount;
};

// Shares loaded resources by type and name, counting their users.
struct ResourceManager : TorvoObject {
    size_t typeHandlerCount;
    ResourceTypeHandler *typeHandlers;
    size_t resourceCount;
    LoadedResource *resources;

    void (*addTypeHandler)(ResourceManager *self, const char *typeName, ResourceLoadFunc load,
                           ResourceUnloadFunc unload, void *context);
    void (*addResource)(ResourceManager *self, const char *typeName, const char *resourceName, void *resource);
    void *(*referenceResource)(ResourceManager *self, const char *typeName, const char *resourceName);
    void (*releaseResource)(ResourceManager *self, const char *typeName, const char *resourceName);
};

ResourceManager *ResourceManager_create();
bool ResourceManager_init(ResourceManager *self);

// Does not unload what is still loaded.
void ResourceManager_dispose(TorvoObject *object);

// The first handler of a type stays in charge.
void ResourceManager_addTypeHandler(ResourceManager *self, const char *typeName, ResourceLoadFunc load,
                                    ResourceUnloadFunc unload, void *context);

// Records a resource that the caller loaded, with one reference. Ignored for an unknown type or a name that is taken.
void ResourceManager_addResource(ResourceManager *self, const char *typeName, const char *resourceName, void *resource);

// The resource, loaded if need be, with one more reference; null when it cannot be had.
void *ResourceManager_referenceResource(ResourceManager *self, const char *typeName, const char *resourceName);

// Gives back a reference; the last one unloads the resource. Ignored for a resource that is not loaded.
void ResourceManager_releaseResource(ResourceManager *self, const char *typeName, const char *resourceName);
