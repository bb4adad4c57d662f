#include "framework/platform/application/ResourceManager.h"

#include "framework/core/utilities/GrowingList.h"

#include <cstring>
#include <span>

// Handlers may call back into the manager and so move its tables: no pointer into either is used after calling one.

namespace {

const ResourceTypeHandler *findHandler(const ResourceManager *self, const char *typeName) {
    for (const ResourceTypeHandler &handler : std::span(self->typeHandlers, self->typeHandlerCount)) {
        if (strcmp(handler.typeName, typeName) == 0) {
            return &handler;
        }
    }
    return nullptr;
}

LoadedResource *findResource(const ResourceManager *self, const char *typeName, const char *resourceName) {
    for (LoadedResource &entry : std::span(self->resources, self->resourceCount)) {
        if (strcmp(entry.typeName, typeName) == 0 && strcmp(entry.name, resourceName) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

// `typeName` must be the handler's own copy.
void addResourceInternal(ResourceManager *self, const char *typeName, const char *resourceName, void *resource) {
    if (findResource(self, typeName, resourceName) == nullptr) {
        appendToList(self->resources, self->resourceCount, {typeName, strdup(resourceName), resource, 1});
    }
}

// Takes a copy of the entry: its names outlive the resource, which the caller's may not.
void unloadAndForget(ResourceManager *self, LoadedResource entry) {
    const ResourceTypeHandler *handler = findHandler(self, entry.typeName);
    if (handler->unload != nullptr) {
        handler->unload(entry.resource, handler->context);
    }
    const size_t index = findResource(self, entry.typeName, entry.name) - self->resources;
    removeFromList(self->resources, self->resourceCount, index);
    free(entry.name);
}

} // namespace

ResourceManager *ResourceManager_create() {
    return createObject(ResourceManager_init);
}

bool ResourceManager_init(ResourceManager *self) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = ResourceManager_dispose;
    self->addTypeHandler = ResourceManager_addTypeHandler;
    self->addResource = ResourceManager_addResource;
    self->referenceResource = ResourceManager_referenceResource;
    self->releaseResource = ResourceManager_releaseResource;
    return true;
}

void ResourceManager_dispose(TorvoObject *object) {
    auto *self = static_cast<ResourceManager *>(object);
    for (const ResourceTypeHandler &handler : std::span(self->typeHandlers, self->typeHandlerCount)) {
        free(handler.typeName);
    }
    free(self->typeHandlers);
    for (const LoadedResource &entry : std::span(self->resources, self->resourceCount)) {
        free(entry.name);
    }
    free(self->resources);
    TorvoObject_dispose(self);
}

void ResourceManager_addTypeHandler(ResourceManager *self, const char *typeName, ResourceLoadFunc load,
                                    ResourceUnloadFunc unload, void *context) {
    if (findHandler(self, typeName) == nullptr) {
        appendToList(self->typeHandlers, self->typeHandlerCount, {strdup(typeName), load, unload, context});
    }
}

void ResourceManager_addResource(ResourceManager *self, const char *typeName, const char *resourceName,
                                 void *resource) {
    if (const ResourceTypeHandler *handler = findHandler(self, typeName)) {
        addResourceInternal(self, handler->typeName, resourceName, resource);
    }
}

void *ResourceManager_referenceResource(ResourceManager *self, const char *typeName, const char *resourceName) {
    if (LoadedResource *entry = findResource(self, typeName, resourceName)) {
        entry->referenceCount++;
        return entry->resource;
    }
    const ResourceTypeHandler *handler = findHandler(self, typeName);
    if (handler == nullptr || handler->load == nullptr) {
        return nullptr;
    }
    const char *ownTypeName = handler->typeName;
    void *resource = handler->load(resourceName, handler->context);
    if (resource != nullptr) {
        addResourceInternal(self, ownTypeName, resourceName, resource);
    }
    return resource;
}

void ResourceManager_releaseResource(ResourceManager *self, const char *typeName, const char *resourceName) {
    LoadedResource *entry = findResource(self, typeName, resourceName);
    if (entry != nullptr && --entry->referenceCount == 0) {
        unloadAndForget(self, *entry);
    }
}
