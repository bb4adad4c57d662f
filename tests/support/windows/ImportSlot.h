#pragma once

// Names a variable as the program's import slot for a function of Windows, so that a test can stand in for it:
//     auto *beepSlot IMPORT_SLOT("MessageBeep", "4") = recordBeep;
#ifdef _WIN64
#define IMPORT_SLOT(name, argumentBytes) asm("__imp_" name)
#else
#define IMPORT_SLOT(name, argumentBytes) asm("__imp__" name "@" argumentBytes)
#endif
