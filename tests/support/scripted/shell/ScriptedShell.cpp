/*
 * Plays the system's part for the shell. The test's input goes in as ShellEvent calls, and the
 * back-end functions at the end answer from the one live ScriptedShell, or note in it what the
 * program did. Calls into the program go through run(), to which a wrapped exit jumps back. A pass
 * sets passWanted and enters Shell_mainLoop, which takes the flag through
 * ShellBackEnd_handleEvents. start() comes first, as it makes the OpenGL context and sets the
 * client size.
 */
#include "tests/support/scripted/shell/ScriptedShell.h"

#include "framework/core/utilities/SafeStrings.h"
#include "framework/platform/shell/ShellEvents.h"
#include "framework/platform/shell/ShellState.h"

#include <GL/glew.h>
#include <csetjmp>
#include <cstdlib>
#include <utility>

namespace {

// The free functions below have no other way to reach the live shell.
ScriptedShell *script;
// The innermost active run(), or null outside one.
jmp_buf *exitTarget;

// What the keys from KEY_CODE_A on type, without and with Shift; a tab stands for nothing printable.
constexpr std::string_view PLAIN_KEYS = "abcdefghijklmnopqrstuvwxyz1234567890\t\t\t\t -=[]\\\t;'`,./";
// Both tables share their places: '1' and '!' are at 26, so one key code gives either.
constexpr std::string_view SHIFTED_KEYS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%^&*()\t\t\t\t _+{}|\t:\"~<>?";

// OpenGL counts rows from the bottom, so each row is read by itself and flipped: at height 480,
// row 0 is OpenGL's 479.
void readPixels(int x, int y, int width, int height, uint32_t *pixels) {
    for (int row = 0; row < height; row++) {
        glReadPixels(x, script->clientSize.height - 1 - y - row, width, 1, GL_BGRA, GL_UNSIGNED_BYTE,
                     pixels + row * width);
    }
    // BGRA bytes make 0xAARRGGBB on a little-endian machine. Without alpha, opaque red is 0xFF0000
    // instead of 0xFFFF0000.
    for (int index = 0; index < width * height; index++) {
        pixels[index] &= 0xFFFFFF;
    }
}

// A real exit leaves the stack standing, so what only the stack points to is no leak. A copy of the part that the jump
// to `exitTarget` abandons tells the leak checker the same.
[[gnu::noinline, gnu::no_sanitize_address]] void keepAbandonedStack() {
    // Never freed, so the copied pointers can still be found when the leak checker runs.
    static auto *kept = new std::vector<void *>;
    // The stack grows down, so the words from this frame up to the jmp_buf in run() are those the
    // jump drops. They include other functions' frames, hence no address checks here.
    for (auto **word = static_cast<void **>(__builtin_frame_address(0)); std::less<void *>()(word, exitTarget);
         word++) {
        void *const value = *word;
        kept->push_back(value);
    }
}

} // namespace

// The linker sends the program's calls of exit here (--wrap).
extern "C" [[noreturn]] void __real_exit(int code);
extern "C" [[noreturn]] void __wrap_exit(int code);

// Ends the process only when no run() is active. Otherwise the code is noted before the jump, so
// that hasEnded() is true when run() returns.
void __wrap_exit(int code) {
    if (exitTarget == nullptr) {
        __real_exit(code);
    }
    script->exitCode = code;
    __builtin_unwind_init(); // puts the registers on the stack too
    keepAbandonedStack();
    longjmp(*exitTarget, 1);
}

// And its calls of GLGraphics_getString here.
extern "C" const char *__real__Z20GLGraphics_getStringj(unsigned name);
extern "C" const char *__wrap__Z20GLGraphics_getStringj(unsigned name);

const char *__wrap__Z20GLGraphics_getStringj(unsigned name) {
    const char *real = __real__Z20GLGraphics_getStringj(name);
    if (name != GL_EXTENSIONS || script == nullptr) {
        return real;
    }
    // Static, so that the returned pointer stays valid until the next call, which starts again
    // from the driver's text and follows changes to hiddenExtensions.
    static std::string extensions;
    extensions = real;
    for (const std::string &hidden : script->hiddenExtensions) {
        extensions.erase(extensions.find(hidden), hidden.size());
    }
    return extensions.c_str();
}

ScriptedShell::ScriptedShell() {
    script = this;
}

ScriptedShell::~ScriptedShell() {
    // The reset below loses this pointer, so the timers are freed first.
    free(shellState.timers);
    shellState = {};
    script = nullptr;
}

// Calls can nest: entering full screen during a pass comes back here through resize(). The outer
// target is therefore put back, after a normal return and after a jump alike. It is set before
// setjmp and not changed later, so its value survives the jump.
void ScriptedShell::run(const std::function<void()> &action) {
    if (hasEnded()) {
        return;
    }
    jmp_buf target;
    jmp_buf *const outerTarget = exitTarget;
    exitTarget = &target;
    if (setjmp(target) == 0) {
        action();
    }
    exitTarget = outerTarget;
}

// The configuration gives the window its size, and clientSize is set before the shell hears of the
// window, since ShellBackEnd_getClientSize answers from it. An exit on the way skips the steps
// that remain.
void ScriptedShell::start() {
    run([this] {
        static char name[] = "test";
        static char *argv[] = {name, nullptr};
        WGLTarget_configure(nullptr, nullptr, "", 0, 1, argv, &configuration);
        context.emplace(configuration.windowWidth, configuration.windowHeight);
        clientSize = {static_cast<int>(configuration.windowWidth), static_cast<int>(configuration.windowHeight)};
        ShellEvent_shown(configuration);
        Shell_redisplay();
        Target_init();
    });
}

void ScriptedShell::pass() {
    passWanted = true;
    // A pass that does not wait must not keep the last one's figure.
    sleptMilliseconds = 0;
    run(Shell_mainLoop);
}

void ScriptedShell::runFrames(unsigned count, double secondsEach) {
    for (unsigned frame = 0; frame < count; frame++) {
        // The clock moves first, so the pass sees the new time; 60 frames of the default length
        // make one second.
        time += secondsEach;
        pass();
    }
}

void ScriptedShell::keyDown(unsigned keyCode, unsigned charCode, bool isRepeat) {
    run([&] { ShellEvent_keyDown({keyCode, capsLockOn}, charCode, isRepeat); });
}

void ScriptedShell::keyUp(unsigned keyCode) {
    run([&] { ShellEvent_keyUp({keyCode, capsLockOn}); });
}

void ScriptedShell::press(unsigned keyCode, unsigned charCode) {
    keyDown(keyCode, charCode);
    keyUp(keyCode);
}

void ScriptedShell::type(std::string_view text) {
    for (char character : text) {
        // 'b' is at place 1 and gives KEY_CODE_A + 1. 'B' is not in this table, so it takes the
        // same place from the shifted one, with Shift held around the press.
        if (size_t place = PLAIN_KEYS.find(character); place != std::string_view::npos) {
            press(KEY_CODE_A + static_cast<unsigned>(place), character);
        } else {
            keyDown(KEY_CODE_LEFT_SHIFT);
            press(KEY_CODE_A + static_cast<unsigned>(SHIFTED_KEYS.find(character)), character);
            keyUp(KEY_CODE_LEFT_SHIFT);
        }
    }
}

void ScriptedShell::moveMouse(int x, int y) {
    run([&] { ShellEvent_mouseMoved(x, y); });
}

void ScriptedShell::mouseDown(int x, int y, unsigned button) {
    moveMouse(x, y);
    run([&] { ShellEvent_mouseDown(button, x, y); });
}

void ScriptedShell::mouseUp(int x, int y, unsigned button) {
    moveMouse(x, y);
    run([&] { ShellEvent_mouseUp(button, x, y); });
}

void ScriptedShell::click(int x, int y, unsigned button) {
    mouseDown(x, y, button);
    mouseUp(x, y, button);
}

void ScriptedShell::turnWheel(int delta) {
    run([&] { ShellEvent_wheelTurned(delta); });
}

void ScriptedShell::loseMouseCapture() {
    run(ShellEvent_mouseLost);
}

void ScriptedShell::resize(int width, int height) {
    // Set before the event, as the program may ask for the size while handling it.
    clientSize = {width, height};
    context->resize(width, height);
    run([&] { ShellEvent_resized(width, height); });
}

void ScriptedShell::setActive(bool active) {
    run([&] { ShellEvent_activated(active); });
}

void ScriptedShell::requestClose() {
    // Once the program agrees, hasEnded() is true and later run() calls do nothing.
    run([this] { closed = ShellEvent_confirmQuit(); });
}

uint32_t ScriptedShell::pixelAt(int x, int y) const {
    uint32_t pixel = 0;
    readPixels(x, y, 1, 1, &pixel);
    return pixel;
}

std::vector<uint32_t> ScriptedShell::pixels() const {
    std::vector<uint32_t> frame(clientSize.width * clientSize.height);
    readPixels(0, 0, clientSize.width, clientSize.height, frame.data());
    return frame;
}

// True once for each pass(), then false, so the main loop goes round once. During start() no pass
// is wanted, and the loop returns at once.
bool ShellBackEnd_handleEvents() {
    return std::exchange(script->passWanted, false);
}

void ShellBackEnd_waitForEvents(std::optional<int> milliseconds) {
    script->sleptMilliseconds = milliseconds.value_or(-1);
}

void ShellBackEnd_wake() {}

// The frame is not presented, so that it stays in the back buffer to be read.
void ShellBackEnd_paint() {
    script->paintCount++;
    ShellEvent_paint();
}

void ShellBackEnd_makeContextCurrent() {}

void ShellBackEnd_setSwapInterval(int interval) {
    script->swapInterval = interval;
}

ScreenSize ShellBackEnd_getClientSize() {
    return script->clientSize;
}

bool ShellBackEnd_enterFullScreen(unsigned displayIndex) {
    if (displayIndex != 0) {
        return false;
    }
    // Saved before resize() overwrites clientSize: a 640 x 480 window grows to the default 1024 x
    // 768 and gets its old size back in ShellBackEnd_exitFullScreen.
    script->windowedSize = script->clientSize;
    script->resize(script->screenSize.width, script->screenSize.height);
    return true;
}

void ShellBackEnd_exitFullScreen() {
    script->resize(script->windowedSize.width, script->windowedSize.height);
}

ScreenSize ShellBackEnd_getMainScreenSize() {
    return script->screenSize;
}

std::optional<ScreenRect> ShellBackEnd_getDisplayBounds(unsigned displayIndex) {
    if (displayIndex != 0) {
        return std::nullopt;
    }
    return ScreenRect{0, 0, script->screenSize.width, script->screenSize.height};
}

// There is no frame and no task bar.
std::optional<ScreenRect> ShellBackEnd_getSafeWindowRect(unsigned displayIndex) {
    return ShellBackEnd_getDisplayBounds(displayIndex);
}

void ShellBackEnd_showCursor(bool visible) {
    script->cursorVisible = visible;
}

void ShellBackEnd_moveCursor(int x, int y) {
    // Only noted; no mouse event follows.
    script->cursorWarps.emplace_back(x, y);
}

void ShellBackEnd_captureMouse(bool captured) {
    script->mouseCaptured = captured;
}

bool ShellBackEnd_showFileDialog(FileDialog dialog, const char *basePath, char *path, unsigned maxLength) {
    // Noted before an answer is looked for, so cancelled dialogs are listed too. On entry `path`
    // holds the proposed name.
    script->shownDialogs.push_back({dialog, basePath != nullptr ? basePath : "", path});
    if (script->dialogAnswers.empty()) {
        return false;
    }
    std::string answer = script->dialogAnswers.front();
    script->dialogAnswers.pop_front();
    // One place is kept for the ending null: with a maxLength of 260, at most 259 characters fit.
    if (answer.empty() || answer.size() >= maxLength) {
        return false;
    }
    strncpy_safe(path, answer.c_str(), maxLength);
    return true;
}

double Shell_getCurrentTime() {
    return script->time;
}

unsigned Shell_getDisplayCount() {
    return 1;
}

unsigned Shell_getDisplayIndexFromWindow() {
    return 0;
}

void Shell_setCursor(MouseCursorShape shape) {
    script->cursorShape = shape;
}

void Shell_openURL(const char *url) {
    script->openedURLs.emplace_back(url);
}

void Shell_systemBeep() {
    script->beepCount++;
}

ShellBatteryState Shell_getBatteryState() {
    return BATTERY_STATE_NOT_PRESENT;
}

float Shell_getBatteryLevel() {
    return -1;
}
