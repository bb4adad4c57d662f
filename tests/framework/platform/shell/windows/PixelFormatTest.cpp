/*
 * Compares the pixel format descriptions made from a sparse configuration and a full one; the
 * attributes are pairs of name and value, closed by a 0.
 */
#include "framework/platform/shell/windows/PixelFormat.h"

#include <gtest/gtest.h>

TEST(PixelFormatTest, OnlyWhatIsWantedIsAskedFor) {
    WGLShellConfiguration single = {.doubleBuffer = false};
    EXPECT_EQ(basicPixelFormat(single).dwFlags & PFD_DOUBLEBUFFER, 0U);
    EXPECT_EQ(pixelFormatAttributes(single), (std::vector{0x2001, 1, 0x2010, 1, 0x2013, 0x202B, 0x2014, 24, 0}));

    // doubleBuffer is left out, yet its flag is expected below, so it is on unless switched off.
    WGLShellConfiguration all = {
        .depthBuffer = true, .depthBits = 16, .stencilBuffer = true, .accumBuffer = true, .multisample = true};
    EXPECT_NE(basicPixelFormat(all).dwFlags & PFD_DOUBLEBUFFER, 0U);
    EXPECT_EQ(pixelFormatAttributes(all),
              (std::vector{0x2001, 1,      0x2010, 1,      0x2011, 1,      0x2013, 0x202B, 0x2014, 24, 0x2022,
                           16,     0x2023, 8,      0x201D, 32,     0x2041, 1,      0x2042, 4,      0}));
}
