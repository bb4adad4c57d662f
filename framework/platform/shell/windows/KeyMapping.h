#pragma once

// The code of the key at a scan code's place on a US keyboard; KEY_CODE_NONE when it has none.
unsigned keyCodeOf(unsigned scanCode);
