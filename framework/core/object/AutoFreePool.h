#pragma once

// A stack of pools, each holding memory to free and calls to make when it is next emptied.
// Queuing something when there is no pool pushes the first one.

// Beyond 16 pools, and below none, these warn and do nothing. Popping empties the pool first.
void AutoFreePool_push();
void AutoFreePool_pop();

// Queues memory from malloc in the top pool, and returns it.
void *AutoFreePool_add(void *address);
void AutoFreePool_addCallback(void (*callback)(void *context), void *context);

// Frees the top pool's memory, then makes its calls, including those that the calls themselves queue.
void AutoFreePool_empty();

// Installs a lock, once, for programs that use the pools on several threads. The lock must be recursive.
void AutoFreePool_initMutex(void *(*create)(), void (*lock)(void *mutex), void (*unlock)(void *mutex));
