/*
 * Builds the game's windows one after another and owns them, calling back between them so that
 * progress can be shown. The main window comes first, because the others are constructed with a
 * pointer to it; the destructor takes them down in the reverse order.
 */
#include "ui/WindowSet.h"

#include "ui/Forms.h"
#include "ui/uAbout.h"
#include "ui/uGenerate.h"
#include "ui/uHall.h"
#include "ui/uHelp.h"
#include "ui/uMain.h"
#include "ui/uName.h"
#include "ui/uOptions.h"
#include "ui/uSelect.h"
#include "ui/uStat.h"

WindowSet::WindowSet(SoundSink& sound, const QString& dataDir, const std::function<void()>& created)
{
    const auto advance = [&] {
        // Calling an empty std::function throws, so a caller may pass none.
        if (created)
            created();
    };
    main = std::make_unique<TForm1>(sound, dataDir);
    advance();
    hall = std::make_unique<TForm2>(main.get());
    advance();
    about = std::make_unique<TForm3>(main.get());
    advance();
    name = std::make_unique<TForm4>(main.get());
    advance();
    statistics = std::make_unique<TForm6>(main.get());
    advance();
    help = std::make_unique<TForm7>(main.get());
    advance();
    choice = std::make_unique<TForm8>(main.get());
    advance();
    prize = std::make_unique<TForm9>(main.get());
    advance();
    options = std::make_unique<TForm10>(main.get());
}

// The settings dialog reaches into the others, so it goes first; the main window last.
WindowSet::~WindowSet()
{
    options.reset();
    prize.reset();
    choice.reset();
    help.reset();
    statistics.reset();
    name.reset();
    about.reset();
    hall.reset();
    main.reset();
    // Cleared only after the windows are gone, so these pointers stay set while the destructors
    // run.
    Form10 = nullptr;
    Form9 = nullptr;
    Form8 = nullptr;
    Form7 = nullptr;
    Form6 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
}
