#pragma once

// SDL has no alert sound; desktops play theirs for the X bell. Kept apart because Xlib has a KeyCode of its own.
void ringBell();
