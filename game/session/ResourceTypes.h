#pragma once

// How the game's resources are loaded. Names are files in the working directory, and the context is the resource
// manager. A load that fails gives null after a line on standard error, and leaves nothing behind.

#include "framework/platform/application/ResourceManager.h"

// Registers the five types of ResourceNames.h.
void addResourceTypes(ResourceManager *manager);

void *loadPNGFlip(const char *name, void *context);
void unloadPNG(void *resource, void *context);

// Holds its image only while it loads.
void *loadTexture(const char *name, void *context);
void unloadTexture(void *resource, void *context);

// An atlas holds a reference to its texture, and a font to its atlas, until it is unloaded.
void *loadTextureAtlas(const char *name, void *context);
void unloadTextureAtlas(void *resource, void *context);
void *loadBitmapFont(const char *name, void *context);
void unloadBitmapFont(void *resource, void *context);

void *loadOggVorbis(const char *name, void *context);
void unloadOggVorbis(void *resource, void *context);
