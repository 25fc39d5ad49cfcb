#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class SplashWindow;
}

// Stands on the screen while the windows are made, counting them.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);
    ~SplashWindow() override;

    // Shows and paints the window at once: no event loop runs yet.
    void showNow();
    void advance();

private:
    std::unique_ptr<Ui::SplashWindow> ui_;
};
