#pragma once

#include <QDialog>
#include <QIcon>
#include <memory>

namespace Ui {
class PrizeDialog;
}

// "A nyeremény": shows what the crate held.
class PrizeDialog : public QDialog {
    Q_OBJECT

public:
    explicit PrizeDialog(QWidget* parent = nullptr);
    ~PrizeDialog() override;

    // Shows the prize until the player closes the window.
    void showPrize(const QIcon& picture, const QString& text);

private:
    std::unique_ptr<Ui::PrizeDialog> ui_;
};
