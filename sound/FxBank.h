#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

// The eight effects as Qt Multimedia sound effects, on the sound thread.
// Loaded once; plays one at a time, a new sound stopping the one before.
class FxBank : public QObject {
    Q_OBJECT

public:
    // Silent when the machine has no sound device.
    void load();
    void play(const QString& fxName);

private:
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
};
