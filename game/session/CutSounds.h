#pragma once

// An Ogg file that has lost its end still plays as far as it goes, and the decoder says nothing. This prints a warning.
void warnIfCutShort(const char *oggPath);
