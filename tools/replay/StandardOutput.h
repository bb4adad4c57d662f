#pragma once

// Makes lines on standard output end in a bare line feed, so that traces from different systems compare equal.
void usePlainLineEnds();
