#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class AboutDialog;
}

// The About box: who made the game, over a copy of the board's background.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // Shows the box over the given backdrop until the player closes it.
    void showOver(const QPixmap& backdrop);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::AboutDialog> ui_;
};
