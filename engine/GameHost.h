#pragma once

#include <QString>

// The settings dialog's boxes that the rules read at the moment they need them.
enum class Option { hlepes, hugras, hfeljutas, hkihagy, hajesz, hjotvett, hfostvett, asoha, anelada };

struct NameDialogTexts {
    QString name;       // pre-filled edit text
    QString score;      // six-digit score
    QString placeText;  // "Ön a legjobbak listájának N. helyére került!"
};

struct StatisticsTexts {
    QString lblJatexam, lblScore, lblSteps, lblblackholes, lblgametime;
};

// What the game needs from the windows around it: sounds, options, modal dialogs.
// The main window implements it; tests fake it.
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual void playSound(const QString& name) = 0;   // the master switch is already checked
    virtual bool optionChecked(Option option) const = 0;
    virtual int giftFrequency() const = 0;             // position of the settings dialog's track bar

    virtual int chooseGift() = 0;                      // index 0..4 of the picked item
    virtual void showPrize(int k) = 0;                 // prize 1..5, shown until closed
    virtual QString askPlayerName(const NameDialogTexts& texts) = 0;
    virtual void showStatistics(const StatisticsTexts& texts) = 0;
    virtual void hallOfFameChanged() = 0;
};
