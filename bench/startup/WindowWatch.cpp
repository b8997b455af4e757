/*
 * Reports the moment something is first drawn into a new top-level window with a given title. The
 * constructor selects creation events on the root window and checks for the DAMAGE extension.
 * While waitForFirstPicture runs, each new child of the root gets a damage object, kept in
 * m_watched. The first damage report for a watched window that is viewable, not a splash and
 * titled as asked ends the wait. Each wait first destroys the previous wait's damage objects.
 */
#include "WindowWatch.h"

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <vector>

#include <xcb/damage.h>

namespace {

// Owns one xcb reply and frees it at scope exit, so the early returns in isTitledWindow leak
// nothing.
template <typename Reply>
struct Freed {
    Reply* reply;
    explicit Freed(Reply* r) : reply(r) {}
    ~Freed() { free(reply); }
    Reply* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

}  // namespace

WindowWatch::WindowWatch()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("no X display (DISPLAY)");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // xcb_connect sets the screen number that DISPLAY names; the iterator is stepped that many
    // times to reach that screen's root.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // DAMAGE event codes are offset by the extension's first_event; waitForFirstPicture compares
    // against m_damageEvent + XCB_DAMAGE_NOTIFY.
    m_damageEvent = damage->first_event;
    // The server expects this version query before other DAMAGE requests; the reply is only waited
    // for and freed.
    free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // SUBSTRUCTURE_NOTIFY on the root delivers a create-notify for every new child of the root,
    // that is, every top-level window.
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    sync();
}

WindowWatch::~WindowWatch() { xcb_disconnect(m_connection); }

// A get-input-focus round trip: once its reply arrives, the server has handled every earlier
// request.
void WindowWatch::sync() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

xcb_atom_t WindowWatch::atom(const char* name)
{
    Freed reply(xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void WindowWatch::watchNewWindow(xcb_window_t window)
{
    const uint32_t damage = xcb_generate_id(m_connection);
    // NON_EMPTY reports once when the damage turns from empty to non-empty, then stays silent
    // until subtracted.
    xcb_damage_create(m_connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    m_watched[window] = damage;
    xcb_flush(m_connection);
}

bool WindowWatch::isTitledWindow(xcb_window_t window, const std::string& title)
{
    Freed attributes(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return false;

    const xcb_atom_t typeAtom = atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t splashAtom = atom("_NET_WM_WINDOW_TYPE_SPLASH");
    Freed type(xcb_get_property_reply(m_connection, xcb_get_property(m_connection, 0, window, typeAtom, XCB_ATOM_ATOM, 0, 16), nullptr));
    if (type) {
        const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(type.reply));
        // The value length is in bytes, so a 12-byte value holds 3 atoms; at most 16 are read.
        const int count = xcb_get_property_value_length(type.reply) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count; ++i)
            if (types[i] == splashAtom)
                return false;
    }

    // _NET_WM_NAME comes before WM_NAME, and the first non-empty name decides the result even when
    // it differs from title.
    for (xcb_atom_t nameAtom : {atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        Freed name(xcb_get_property_reply(m_connection, xcb_get_property(m_connection, 0, window, nameAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
        if (name && xcb_get_property_value_length(name.reply) > 0)
            return std::string(static_cast<const char*>(xcb_get_property_value(name.reply)),
                               size_t(xcb_get_property_value_length(name.reply))) == title;
    }
    return false;
}

std::optional<FirstPicture> WindowWatch::waitForFirstPicture(const std::string& title, std::chrono::milliseconds timeout)
{
    // Windows of earlier programs are gone or no longer of interest.
    for (const auto& [window, damage] : m_watched)
        xcb_damage_destroy(m_connection, damage);
    m_watched.clear();
    // The errors that destroying the damage of destroyed windows gives.
    sync();
    // Drains the events and errors that arrived before this wait, so no old event is counted.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(m_connection))
        free(stale);

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd display{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
        if (!event) {
            if (xcb_connection_has_error(m_connection))
                return std::nullopt;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            // Sleeps until the display socket has data or the time left runs out; the loop then
            // checks again.
            poll(&display, 1, int(left.count()));
            continue;
        }
        const auto arrived = std::chrono::steady_clock::now();
        // The top bit marks events sent by another client, so it is cleared before comparing the
        // type.
        const uint8_t type = event->response_type & 0x7F;
        std::optional<FirstPicture> found;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            // Only windows whose parent is the root count: these are top-level windows.
            if (created->parent == m_root)
                watchNewWindow(created->window);
        } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (m_watched.count(damaged->drawable) && isTitledWindow(damaged->drawable, title)) {
                found = FirstPicture{arrived, damaged->geometry.width, damaged->geometry.height};
            } else if (m_watched.count(damaged->drawable)) {
                // Report the next drawing too: the window may get its title or be mapped later.
                xcb_damage_subtract(m_connection, damaged->damage, XCB_NONE, XCB_NONE);
                xcb_flush(m_connection);
            }
        }
        free(event);
        if (found)
            return found;
    }
}
