<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Bimbula Team – the program may be freely shared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written in C++ with the Qt 6 framework, winter 2026.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound effects come from a synthesizer of our own,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written in Python 3 and checked with SoX;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt Multimedia plays them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound effects are the Bimbula Team&apos;s own work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using my program!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommend it to your friends, too!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1 (Win95)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atomic barrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disc of 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disc of 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coffee bean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>treasure chest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>campfire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wooden crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, column %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>unknown option: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: missing value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: this option takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown language: %1 (the languages: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--data-dir: the folder&apos;s name is not valid text in the system&apos;s encoding (UTF-8): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: bimbula [options]
%1: a logic board game with marbles.

Options:
  -h, --help          Prints this description and exits.
  -v, --version       Prints the program&apos;s name and version and exits.
  --data-dir FOLDER   Keeps the hall of fame (HISCORE.DAT), the settings
                      (settings.dat) and the game in play (game.dat) in this
                      folder; makes it when there is none.
  --language CODE     The game&apos;s language: hu (Hungarian, the game&apos;s own)
                      or en (English). Without it the game follows the
                      desktop&apos;s languages, and speaks Hungarian when it has
                      none of them.

Without --data-dir an installed game keeps the three files in the user&apos;s data
folder (~/.local/share/bimbula), one started from elsewhere (such as its
build folder or an unpacked folder) beside the program file.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProblemText</name>
    <message numerus="yes">
        <source>it holds only %n of its %1 entries.</source>
        <translation>
            <numerusform>it holds only %n of its %1 entries.</numerusform>
            <numerusform>it holds only %n of its %1 entries.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings cannot be saved. The disk may be write-protected or full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the settings (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the hall of fame (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the hall of fame (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the hall of fame (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while reading the hall of fame (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hall of fame (%1) is incomplete: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link points to a file that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many links point to each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is in use by something else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds the lock file of the game&apos;s folder (%1), so the game saved without it. Two games saving into this folder at the same moment could lose a result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hall of fame (%1) is longer than the game&apos;s own lists are, so the game did not write it, and it cannot be moved aside: %2. The game does not write over it and shows the default list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file (%1) is longer than the game&apos;s own settings files are, so the game did not write it, and it cannot be moved aside: %2. The game does not write over it; the default settings are in effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hall of fame (%1) was longer than the game&apos;s own lists are, so the game did not write it. It is kept beside it as %2, and a new list is begun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file (%1) was longer than the game&apos;s own settings files are, so the game did not write it. It is kept beside it as %2, and the default settings are in effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file system does not take this name or this request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is busy for the moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file would have to move to another disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network folder no longer has the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large for the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder holds too many entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something of that name is already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file system does not support this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system has no lock left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk or network did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The work was interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep the game in play (%1): %2. The game goes on, and is kept again as soon as the file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the saved game (%1): %2. A new game starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while reading the saved game (%1): %2. A new game starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the saved game of the game that ended (%1): %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game is damaged and cannot be resumed. Its file was renamed to %1, and a new game starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game (%1) is damaged and cannot be resumed, and its file cannot be set aside: %2. A new game starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game comes from a newer version of Bimbula and cannot be resumed by this one. Its file was renamed to %1, and a new game starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game (%1) comes from a newer version of Bimbula and cannot be resumed by this one, and its file cannot be set aside: %2. A new game starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GiftChoiceDialog</name>
    <message>
        <source>Gifts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Take your pick!  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+3 percent of life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+5 percent of life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+10 holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5000 points reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HallOfFameWindow</name>
    <message>
        <source>Who lost their marbles best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gifts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;On top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Bimbula help - Quick information for everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>To get onto the list
you need %n points.</source>
        <translation>
            <numerusform>To get onto the list
you need %n point.</numerusform>
            <numerusform>To get onto the list
you need %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score against the record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to the next colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free cells: 75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new &amp;game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total play time: %1  ·  This game: %2  ·  Moves: %3  ·  Holes: %4/%5  ·  Game number: %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest in this game was %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You hold the record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score as a percentage of the record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free cells: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh colour order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name! (Max. 25 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached place %1 in the hall of fame!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>Out of life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No move; the selection is dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gift has arrived: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump: +%1 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step: +%1 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift: %1; every hole is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift: %1; %2 more life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Gift: %1; %n new holes.</source>
        <translation>
            <numerusform>Gift: %1; %n new hole.</numerusform>
            <numerusform>Gift: %1; %n new holes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Gift: %1; %2 more points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game. Colour order: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life %1%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrizeDialog</name>
    <message>
        <source>The prize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All holes cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+3 percent of life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+5 percent of life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+10 holes at random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5000 points as a reward.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of fame always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blink a warning when life runs low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar at the bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a sound at these events:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entering the hall of fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipping a colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gift arrives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking a good gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking a bad gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings can only
be changed while the
sound effects box is
ticked in the general
settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gifts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often gifts arrive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rarely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never bring a gift of choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never bring a crate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restores the defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left: %1, right: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>English version 3.2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About game %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
