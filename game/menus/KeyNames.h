#pragma once

// What a key is called on a US keyboard, or "[unknown]".
const char *nameOfKey(unsigned keyCode);
