/*
 * Checks how the resource manager counts references, and when it calls the load and unload
 * functions of a type. The fixture registers itself as the handler of "text": loading logs
 * "+name", unloading logs "-name", and a dotted name makes both call back into the manager for the
 * part behind the dot. Tests compare this log with the manager's own array of entries, so the
 * order of calls and the order of entries are both fixed by what they expect.
 */
#include "framework/platform/application/ResourceManager.h"

#include <gtest/gtest.h>
#include <span>
#include <utility>

namespace {

// A resource is its own name. One named "x.y" holds a reference to "y", and "missing" cannot be loaded.
class ResourceManagerTest : public testing::Test {
protected:
    // The type's name is a temporary that is gone after this statement, so later lookups of "text"
    // work only if the manager has its own copy.
    ResourceManagerTest() { manager->addTypeHandler(manager, std::string("text").c_str(), load, unload, this); }
    ~ResourceManagerTest() override { disposeObject(manager); }

    // Calls the manager again before it returns, so the inner resource is entered ahead of the one
    // that needs it. A null result stands for a failed load.
    static void *load(const char *name, void *context) {
        auto *self = static_cast<ResourceManagerTest *>(context);
        self->log += "+" + std::string(name);
        if (const char *dot = strchr(name, '.')) {
            self->reference(dot + 1);
        }
        return strcmp(name, "missing") == 0 ? nullptr : strdup(name);
    }

    static void unload(void *resource, void *context) {
        auto *self = static_cast<ResourceManagerTest *>(context);
        const auto *name = static_cast<char *>(resource);
        self->log += "-" + std::string(name);
        if (const char *dot = strchr(name, '.')) {
            // The inner name points into this resource's own memory, so it must be released before
            // the memory is freed.
            self->release(dot + 1);
        }
        free(resource);
    }

    const char *reference(const char *name) {
        return static_cast<char *>(manager->referenceResource(manager, "text", name));
    }

    void release(const char *name) { manager->releaseResource(manager, "text", name); }

    std::string calls() { return std::exchange(log, ""); }

    // Each entry's name and reference count.
    std::string table() const {
        std::string text;
        for (const LoadedResource &entry : std::span(manager->resources, manager->resourceCount)) {
            text += entry.name + ("=" + std::to_string(entry.referenceCount)) + " ";
        }
        return text;
    }

    ResourceManager *manager = ResourceManager_create();
    std::string log;
};

} // namespace

TEST_F(ResourceManagerTest, LoadsOnceAndUnloadsWithTheLastReference) {
    const char *resource = reference("a");
    EXPECT_STREQ(resource, "a");
    EXPECT_EQ(reference("a"), resource);
    release("a");
    EXPECT_EQ(calls(), "+a");
    release("a");
    // One release more than there were references: it finds no entry and must not unload a second
    // time.
    release("a");
    EXPECT_EQ(calls(), "-a");
    EXPECT_EQ(table(), "");
}

TEST_F(ResourceManagerTest, AFailureIsNotRemembered) {
    EXPECT_EQ(reference("missing"), nullptr);
    EXPECT_EQ(reference("missing"), nullptr);
    // No handler is registered for "other", so nothing is loaded or logged.
    EXPECT_EQ(manager->referenceResource(manager, "other", "a"), nullptr);
    EXPECT_EQ(calls(), "+missing+missing");
    EXPECT_EQ(table(), "");
}

TEST_F(ResourceManagerTest, AChainOfResourcesGoesWithoutDisturbingTheOthers) {
    reference("first");
    const char *font = reference("font.atlas.texture");
    reference("middle");
    reference("last");
    // The innermost resource comes first, since "font.atlas.texture" is entered only after its
    // load has brought in "atlas.texture", and that one "texture".
    EXPECT_EQ(table(), "first=1 texture=1 atlas.texture=1 font.atlas.texture=1 middle=1 last=1 ");
    calls();

    release(font); // by a name that goes with the resource
    EXPECT_EQ(calls(), "-font.atlas.texture-atlas.texture-texture");
    // Three neighbouring entries left the middle of the array during one release, and those on
    // both sides keep their counts and order.
    EXPECT_EQ(table(), "first=1 middle=1 last=1 ");
    for (const char *name : {"first", "middle", "last"}) {
        release(name);
    }
}

TEST_F(ResourceManagerTest, AnAddedResourceIsSharedAndNeverReplaced) {
    int first = 0, second = 0;
    // Comes before the type has a handler, and leaves no entry behind.
    manager->addResource(manager, "number", "early", &first);
    manager->addTypeHandler(manager, "number", nullptr, nullptr, nullptr);
    // The first handler, which has no functions, stays in force. Had this one taken its place,
    // asking for "b" below would load it and log "+b".
    manager->addTypeHandler(manager, "number", load, unload, this);
    manager->addResource(manager, std::string("number").c_str(), "a", &first);
    manager->addResource(manager, "number", "a", &second);

    EXPECT_EQ(manager->referenceResource(manager, "number", "a"), &first);
    EXPECT_EQ(manager->referenceResource(manager, "number", "b"), nullptr);
    release("a"); // of another type
    // The adds account for one reference and the lookup for the second. Releasing "a" as a "text"
    // took none away, because the type is part of what identifies an entry.
    EXPECT_EQ(table(), "a=2 ");
    manager->releaseResource(manager, "number", "a");
    manager->releaseResource(manager, "number", "a");
    EXPECT_EQ(table(), "");
    EXPECT_EQ(calls(), "");
}

TEST_F(ResourceManagerTest, DisposingUnloadsNothing) {
    // Lies on the stack, so a call of unload would pass memory to free that never came from the
    // heap.
    int resource = 0;
    manager->addResource(manager, "text", "a", &resource);
    // Leaves null behind, so that the fixture's destructor does not dispose the same manager
    // again.
    disposeObject(std::exchange(manager, nullptr));
    EXPECT_EQ(calls(), "");
}
