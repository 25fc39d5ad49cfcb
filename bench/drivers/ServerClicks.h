#pragma once

class QAbstractButton;
class QWidget;
struct xcb_connection_t;

// Clicks through the X server and times the repaint as the server sees it: a real press and
// release made with XTEST, until the DAMAGE the window's repaint reports. What the program
// does on the way (reading the event, the game's command, painting, sending the pixels) is
// all inside the figure.
class ServerClicks {
public:
    explicit ServerClicks(QWidget& window);
    ~ServerClicks();
    ServerClicks(const ServerClicks&) = delete;
    ServerClicks& operator=(const ServerClicks&) = delete;

    // Why it cannot work (no X server, no XTEST or DAMAGE), or nothing.
    const char* failure() const { return failure_; }

    // Milliseconds from the release to the damage its repaint makes; -1 when none comes in 1 s.
    double click(QAbstractButton* button);

private:
    bool waitForDamage(int withinMs);
    void settle();

    xcb_connection_t* x_ = nullptr;
    unsigned damage_ = 0;
    unsigned char damageEvent_ = 0;
    const char* failure_ = nullptr;
};
