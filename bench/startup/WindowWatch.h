#pragma once
// Watches an X display for the first picture of a program's window: the
// moment something is first drawn into a mapped top-level window with a
// given title that is no splash window. The X server reports drawing through
// its DAMAGE extension the moment it happens, so nothing is polled and the
// time is what a user would see.

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>

#include <xcb/xcb.h>

struct FirstPicture {
    std::chrono::steady_clock::time_point when;
    int width = 0;
    int height = 0;
};

class WindowWatch {
public:
    // Connects to $DISPLAY; throws std::runtime_error without a display or
    // without the DAMAGE extension.
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Waits for the first drawing into a window titled `title`; nothing when
    // the time runs out first. Windows created before this call are not
    // considered, so one watch serves many programs started one after another.
    std::optional<FirstPicture> waitForFirstPicture(const std::string& title, std::chrono::milliseconds timeout);

    // Lets the server catch up: every request sent so far has been handled.
    void sync();

private:
    void watchNewWindow(xcb_window_t window);
    bool isTitledWindow(xcb_window_t window, const std::string& title);
    xcb_atom_t atom(const char* name);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    // Each top-level window created since the wait began, with its damage object.
    std::unordered_map<xcb_window_t, uint32_t> m_watched;
};
