#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class HelpDialog;
}

// The help: the rules and hints, in a read-only text box.
class HelpDialog : public QDialog {
    Q_OBJECT

public:
    explicit HelpDialog(QWidget* parent = nullptr);
    ~HelpDialog() override;

    // Shows the help in the middle of the screen until the player closes it.
    void showHelp();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitLongestLine();

    std::unique_ptr<Ui::HelpDialog> ui_;
};
