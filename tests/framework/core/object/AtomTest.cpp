/*
 * Pins that an atom is found again by its text and then has the same address, so that atoms can be
 * compared as pointers.
 */
#include "framework/core/object/Atom.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(Atom, EqualTextsShareOneCopy) {
    // More texts than buckets, so that some must share one.
    std::vector<Atom> atoms;
    for (int number = 0; number < 3000; number++) {
        atoms.push_back(Atom_fromString(std::to_string(number).c_str()));
    }
    for (int number = 0; number < 3000; number++) {
        // This compares addresses; the next line compares the characters, which must have survived
        // the later insertions.
        ASSERT_EQ(Atom_fromString(std::to_string(number).c_str()), atoms[number]);
        ASSERT_EQ(atoms[number], std::to_string(number));
    }
    EXPECT_STREQ(Atom_fromString(""), "");
    EXPECT_EQ(Atom_fromString(nullptr), nullptr);
}

TEST(AtomDeathTest, StaticStorageIsRegisteredOnlyOnce) {
    // The registered address itself becomes the atom, so the array must outlive the test.
    static const char text[] = "a static atom";
    Atom_registerStaticAddress(text);
    EXPECT_EQ(Atom_fromString(std::string(text).c_str()), text);
    EXPECT_DEATH(Atom_registerStaticAddress("a static atom"),
                 "ERROR: Atom_registerStaticAddress called with string \"a static atom\" at address");
}
