#pragma once

#include <QDialog>
#include <QIcon>
#include <memory>

namespace Ui {
class PrizeDialog;
}

// The prize: shows what the crate held.
class PrizeDialog : public QDialog {
    Q_OBJECT

public:
    explicit PrizeDialog(QWidget* parent = nullptr);
    ~PrizeDialog() override;

    // Shows the prize, one of the fixed gifts, until the player closes the window.
    void showPrize(const QIcon& picture, quint8 gift);
    // What the window says the crate held.
    static QString prizeText(quint8 gift);

private:
    std::unique_ptr<Ui::PrizeDialog> ui_;
};
