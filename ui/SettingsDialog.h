#pragma once

#include "engine/SoundEvents.h"
#include "records/Settings.h"

#include <QDialog>
#include <memory>
#include <vector>

class MainWindow;
class QCheckBox;

namespace Ui {
class SettingsDialog;
}

// The settings: edits the game's settings; every change takes effect at once, and OK or
// Defaults also saves them.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SettingsDialog(MainWindow& main);
    ~SettingsDialog() override;

    // The menu command: shows the dialog on the page it was left on, until it is closed.
    void openFromMenu();
    // Every control follows the settings.
    void render();

private:
    struct Box {
        QCheckBox* box;
        bool Settings::*setting;
    };

    void connectControls();
    void connectPreviews();
    void renderPreview();
    void editSounds(bool (*change)(bool ticked));

    MainWindow& main_;
    std::unique_ptr<Ui::SettingsDialog> ui_;
    std::vector<Box> switchBoxes_;  // the general options and the two gift exclusions
    std::vector<Box> soundBoxes_;   // the seven events' sounds
};
