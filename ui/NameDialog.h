#pragma once

#include "engine/GameHost.h"

#include <QDialog>
#include <memory>

namespace Ui {
class NameDialog;
}

// "Gratula": asks the name of a player who reached the hall of fame.
class NameDialog : public QDialog {
    Q_OBJECT

public:
    explicit NameDialog(QWidget* parent = nullptr);
    ~NameDialog() override;

    // The edit box's text when the dialog was closed, however it was closed.
    QString ask(const NameRequest& request);

private:
    void showLength();

    std::unique_ptr<Ui::NameDialog> ui_;
};
