/*
 * Makes mouse input with XTEST and times the DAMAGE event that follows, on an X connection
 * separate from Qt's. The constructor subscribes to the window's damage; click() may be used only
 * when failure() returns null. The window lives in this same process, so waitForDamage() keeps
 * running Qt's events while it watches the connection, or nothing would be painted.
 */
#include "ServerClicks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdlib>
#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

ServerClicks::ServerClicks(QWidget& window)
{
    x_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x_)) {
        failure_ = "no X server";
        return;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x_, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(x_, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present) {
        failure_ = "the X server lacks DAMAGE or XTEST";
        return;
    }
    // Extension event numbers are assigned by the server, so the code must be worked out at run
    // time.
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE expects the version to be negotiated before other requests; the reply itself is not
    // needed.
    std::free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
    damage_ = xcb_generate_id(x_);
    xcb_damage_create(x_, damage_, xcb_window_t(window.winId()), XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(x_);
}

ServerClicks::~ServerClicks()
{
    // Still zero when the constructor gave up early; the connection must be released even then.
    if (damage_)
        xcb_damage_destroy(x_, damage_);
    xcb_disconnect(x_);
}

// Lets the program handle what it has, and waits for the window's next damage.
bool ServerClicks::waitForDamage(int withinMs)
{
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(withinMs);
    pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
    while (Clock::now() < until) {
        QCoreApplication::processEvents();
        while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
            // The top bit only marks events sent by another client, so it is masked off.
            const bool damaged = (event->response_type & 0x7f) == damageEvent_;
            std::free(event);
            if (damaged) {
                // At the NON_EMPTY level the server reports again only after the damage has been
                // emptied; without this the next wait would time out.
                xcb_damage_subtract(x_, damage_, XCB_NONE, XCB_NONE);
                xcb_flush(x_);
                return true;
            }
        }
        // A zero timeout returns at once, so Qt's events are never kept waiting.
        poll(&fd, 1, 0);
    }
    return false;
}

// Whatever the last action still paints belongs to it, not to the next one.
void ServerClicks::settle()
{
    // Each damage starts a new 10 ms wait; it ends after the first one that passes quietly.
    while (waitForDamage(10)) {
    }
}

double ServerClicks::click(QAbstractButton* button)
{
    const QPoint at = button->mapToGlobal(button->rect().center());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
    xcb_test_fake_input(x_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(at.x()), int16_t(at.y()), 0);
    xcb_flush(x_);
    settle();
    xcb_test_fake_input(x_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(x_);
    // Moving onto the button and pressing it can repaint it too; both are drained before the clock
    // starts.
    settle();
    const Clock::time_point released = Clock::now();
    xcb_test_fake_input(x_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(x_);
    if (!waitForDamage(1000))
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - released).count();
}
