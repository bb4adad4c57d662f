#pragma once

// The one registered copy of a text, so that equal texts are equal pointers. Atoms live until the process ends.
using Atom = const char *;

// The atom of `string`, registering a copy when the text is new. Null gives null.
Atom Atom_fromString(const char *string);

// Makes the caller's own storage, which must never go away, the atom of its text.
// Aborts when the text is registered already.
void Atom_registerStaticAddress(const char *string);

// Installs a lock, once, for programs that make atoms on several threads.
void Atom_initMutex(void *(*create)(), void (*lock)(void *mutex), void (*unlock)(void *mutex));
