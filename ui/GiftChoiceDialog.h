#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class GiftChoiceDialog;
}

// The gift of choice: the player picks one of the five fixed gifts. The last choice is offered
// again the next time.
class GiftChoiceDialog : public QDialog {
    Q_OBJECT

public:
    explicit GiftChoiceDialog(QWidget* parent = nullptr);
    ~GiftChoiceDialog() override;

    // 0..4, in the order of the list, however the dialog was closed.
    int choose();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::GiftChoiceDialog> ui_;
};
