/*
 * Declares the settings dialog, whose check boxes and slider other windows read directly, so it
 * has to outlive their use of it.
 */
#pragma once

#include "engine/GameHost.h"
#include "ui_uOptions.h"

#include <QDialog>

class QCheckBox;

// "Beállítások": its controls are the live options; the rules read them when they need them.
class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
    Ui::TForm10 ui;
    // The sound that TForm1::Play plays next; preview sets it.
    QString PreviewFx;

    QCheckBox* optionBox(Option option) const;
    // Also applies the options, so the main and hall of fame windows must exist.
    void LoadOptionsDialog();
    void showBackgroundPreview();
    void saveSettings();

    void CheckBox1Click(bool checked);
    void CheckBox2Click(bool checked);
    void CheckBox3Click(bool checked);
    void CheckBox4Click(bool checked);
    void CheckBox5Click(bool checked);
    void TrackBar1Change(int position);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void BitBtn1Click();
    void BitBtn10Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The order matches the sound words in the settings.
    QList<QCheckBox*> soundBoxes() const;
    void preview(const QString& name);
};
