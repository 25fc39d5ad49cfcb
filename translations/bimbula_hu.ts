<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>© 2026 Bimbula Team – the program may be freely shared.</source>
        <translation>© 2026 Bimbula Team – a program szabadon terjeszthető.</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt 6 framework, winter 2026.</source>
        <translation>Készült C++ nyelven, Qt 6 keretrendszerrel, 2026 telén.</translation>
    </message>
    <message>
        <source>The sound effects come from a synthesizer of our own,</source>
        <translation>A hangeffektusokat saját szintetizátor készítette,</translation>
    </message>
    <message>
        <source>written in Python 3 and checked with SoX;</source>
        <translation>Python 3 nyelven írva, a SoX eszközzel ellenőrizve;</translation>
    </message>
    <message>
        <source>Qt Multimedia plays them.</source>
        <translation>lejátszásukról a Qt Multimedia gondoskodik.</translation>
    </message>
    <message>
        <source>The sound effects are the Bimbula Team&apos;s own work.</source>
        <translation>A hangeffektusok a Bimbula Team saját munkái.</translation>
    </message>
    <message>
        <source>Thank you for using my program!</source>
        <translation>Köszönöm, hogy használja programomat!</translation>
    </message>
    <message>
        <source>Recommend it to your friends, too!</source>
        <translation>Ajánlja barátainak, ismerőseinek is!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: %1 (Win95)</source>
        <translation>Verzió: %1 (Win95)</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>yellow</source>
        <translation>sárga</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>red</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>atomic barrel</source>
        <translation>atomhordó</translation>
    </message>
    <message>
        <source>disc of 3</source>
        <translation>3-as korong</translation>
    </message>
    <message>
        <source>disc of 5</source>
        <translation>5-ös korong</translation>
    </message>
    <message>
        <source>coffee bean</source>
        <translation>kávészem</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <translation>kincsesláda</translation>
    </message>
    <message>
        <source>campfire</source>
        <translation>tábortűz</translation>
    </message>
    <message>
        <source>wooden crate</source>
        <translation>fa láda</translation>
    </message>
    <message>
        <source>hole</source>
        <translation>lyuk</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>üres mező</translation>
    </message>
    <message>
        <source>%1 ball</source>
        <translation>%1 golyó</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, kijelölve</translation>
    </message>
    <message>
        <source>, column %1, row %2</source>
        <translation>, %1. oszlop, %2. sor</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>%1: missing value</source>
        <translation>%1: hiányzik az érték</translation>
    </message>
    <message>
        <source>%1: this option takes no value</source>
        <translation>%1: ez a kapcsoló nem kap értéket</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>felesleges argumentum: %1</translation>
    </message>
    <message>
        <source>unknown language: %1 (the languages: %2)</source>
        <translation>ismeretlen nyelv: %1 (a nyelvek: %2)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>ismeretlen kapcsoló: %1</translation>
    </message>
    <message>
        <source>unknown options: %1</source>
        <translation>ismeretlen kapcsolók: %1</translation>
    </message>
    <message>
        <source>--data-dir: the folder&apos;s name is not valid text in the system&apos;s encoding (UTF-8): %1</source>
        <translation>--data-dir: a mappa neve nem érvényes szöveg a rendszer kódolásában (UTF-8): %1</translation>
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
        <translation>Használat: bimbula [kapcsolók]
%1: logikai táblajáték márványgolyókkal.

Kapcsolók:
  -h, --help          Kiírja ezt a leírást, és kilép.
  -v, --version       Kiírja a program nevét és változatát, és kilép.
  --data-dir MAPPA    A legjobbak listáját (HISCORE.DAT), a beállításokat
                      (settings.dat) és a folyamatban lévő játékot (game.dat)
                      ebben a mappában tartja; ha nincs ilyen, létrehozza.
  --language NYELV    A játék nyelve: hu (magyar, a játék saját nyelve) vagy
                      en (angol). Enélkül a játék az asztali környezet
                      nyelveit követi, és magyarul szól, ha egyiket sem ismeri.

A --data-dir nélkül a telepített játék a felhasználó adatmappájában
(~/.local/share/bimbula) tartja a három fájlt, a máshonnan indított (például
a fordítás mappájából vagy egy kicsomagolt mappából) a programfájl mellett.
</translation>
    </message>
</context>
<context>
    <name>FileProblemText</name>
    <message>
        <source>The settings cannot be saved. The disk may be write-protected or full.</source>
        <translation>A beállításokat nem lehet menteni. Lehet, hogy a lemez írásvédett, vagy megtelt.</translation>
    </message>
    <message>
        <source>Cannot save the settings (%1): %2</source>
        <translation>Nem lehet menteni a beállításokat (%1): %2</translation>
    </message>
    <message>
        <source>Cannot create the hall of fame (%1): %2</source>
        <translation>Nem lehet létrehozni a legjobbak listáját (%1): %2</translation>
    </message>
    <message>
        <source>Cannot save the hall of fame (%1): %2</source>
        <translation>Nem lehet menteni a legjobbak listáját (%1): %2</translation>
    </message>
    <message>
        <source>Cannot open the hall of fame (%1): %2</source>
        <translation>Nem lehet megnyitni a legjobbak listáját (%1): %2</translation>
    </message>
    <message>
        <source>Error while reading the hall of fame (%1): %2</source>
        <translation>Hiba a legjobbak listájának (%1) olvasása közben: %2</translation>
    </message>
    <message>
        <source>The hall of fame (%1) is incomplete: %2</source>
        <translation>A legjobbak listája (%1) hiányos: %2</translation>
    </message>
    <message numerus="yes">
        <source>it holds only %n of its %1 entries.</source>
        <translation>
            <numerusform>%1 bejegyzés helyett csak %n van benne.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Ez nem közönséges fájl</translation>
    </message>
    <message>
        <source>The link points to a file that does not exist</source>
        <translation>A link nem létező fájlra mutat</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Nincs engedély</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Megtelt a lemez</translation>
    </message>
    <message>
        <source>The disk quota is used up</source>
        <translation>Elfogyott a lemezkvóta</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>A lemez csak olvasható</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Ez egy mappa, nem fájl</translation>
    </message>
    <message>
        <source>It does not exist</source>
        <translation>Nem létezik</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>Az útvonal egyik tagja nem mappa</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Túl nagy a fájl</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Be-/kiviteli hiba</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Túl hosszú a fájl neve</translation>
    </message>
    <message>
        <source>Too many links point to each other</source>
        <translation>Túl sok link mutat egymásra</translation>
    </message>
    <message>
        <source>The file is in use by something else</source>
        <translation>A fájlt éppen más használja</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Túl sok a megnyitott fájl</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nincs elég memória</translation>
    </message>
    <message>
        <source>Another program holds the lock file of the game&apos;s folder (%1), so the game saved without it. Two games saving into this folder at the same moment could lose a result.</source>
        <translation>A játék mappájának zárolófájlját (%1) egy másik program tartja, ezért a játék nélküle mentett. Ha két játék egyszerre ment ebbe a mappába, egy eredmény elveszhet.</translation>
    </message>
    <message>
        <source>The hall of fame (%1) is longer than the game&apos;s own lists are, so the game did not write it, and it cannot be moved aside: %2. The game does not write over it and shows the default list.</source>
        <translation>A legjobbak listája (%1) hosszabb a játék saját listáinál, tehát nem a játék írta, és nem lehet félretenni: %2. A játék nem írja felül, és az alapértelmezett listát mutatja.</translation>
    </message>
    <message>
        <source>The settings file (%1) is longer than the game&apos;s own settings files are, so the game did not write it, and it cannot be moved aside: %2. The game does not write over it; the default settings are in effect.</source>
        <translation>A beállítások fájlja (%1) hosszabb a játék saját beállításfájljainál, tehát nem a játék írta, és nem lehet félretenni: %2. A játék nem írja felül; az alapértelmezett beállítások vannak érvényben.</translation>
    </message>
    <message>
        <source>The hall of fame (%1) was longer than the game&apos;s own lists are, so the game did not write it. It is kept beside it as %2, and a new list is begun.</source>
        <translation>A legjobbak listája (%1) hosszabb volt a játék saját listáinál, tehát nem a játék írta. Megmaradt mellette %2 néven, és új lista kezdődött.</translation>
    </message>
    <message>
        <source>The settings file (%1) was longer than the game&apos;s own settings files are, so the game did not write it. It is kept beside it as %2, and the default settings are in effect.</source>
        <translation>A beállítások fájlja (%1) hosszabb volt a játék saját beállításfájljainál, tehát nem a játék írta. Megmaradt mellette %2 néven, és az alapértelmezett beállítások vannak érvényben.</translation>
    </message>
    <message>
        <source>The file system does not take this name or this request</source>
        <translation>A fájlrendszer nem fogadja el ezt a nevet vagy kérést</translation>
    </message>
    <message>
        <source>The file is busy for the moment</source>
        <translation>A fájl éppen foglalt</translation>
    </message>
    <message>
        <source>The device is not there</source>
        <translation>Az eszköz nincs meg</translation>
    </message>
    <message>
        <source>The file would have to move to another disk</source>
        <translation>A fájlnak másik lemezre kellene kerülnie</translation>
    </message>
    <message>
        <source>The network folder no longer has the file</source>
        <translation>A hálózati mappában már nincs meg a fájl</translation>
    </message>
    <message>
        <source>The file is too large for the system</source>
        <translation>A fájl túl nagy a rendszernek</translation>
    </message>
    <message>
        <source>The folder holds too many entries</source>
        <translation>A mappában túl sok bejegyzés van</translation>
    </message>
    <message>
        <source>Something of that name is already there</source>
        <translation>Ilyen nevű elem már van ott</translation>
    </message>
    <message>
        <source>The file system does not support this</source>
        <translation>A fájlrendszer ezt nem támogatja</translation>
    </message>
    <message>
        <source>The system has no lock left</source>
        <translation>A rendszernek nincs több szabad zárolása</translation>
    </message>
    <message>
        <source>The disk or network did not answer in time</source>
        <translation>A lemez vagy a hálózat nem válaszolt időben</translation>
    </message>
    <message>
        <source>The work was interrupted</source>
        <translation>A művelet megszakadt</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Rendszerhiba: %1</translation>
    </message>
    <message>
        <source>Cannot keep the game in play (%1): %2. The game goes on, and is kept again as soon as the file can be written.</source>
        <translation>Nem lehet megőrizni a folyamatban lévő játékot (%1): %2. A játék folytatódik, és amint a fájl írható, újra megőrződik.</translation>
    </message>
    <message>
        <source>Cannot open the saved game (%1): %2. A new game starts.</source>
        <translation>Nem lehet megnyitni a megőrzött játékot (%1): %2. Új játék kezdődik.</translation>
    </message>
    <message>
        <source>Error while reading the saved game (%1): %2. A new game starts.</source>
        <translation>Hiba a megőrzött játék olvasásakor (%1): %2. Új játék kezdődik.</translation>
    </message>
    <message>
        <source>Cannot remove the saved game of the game that ended (%1): %2.</source>
        <translation>Nem lehet törölni a befejeződött játék megőrzött állását (%1): %2.</translation>
    </message>
    <message>
        <source>The saved game is damaged and cannot be resumed. Its file was renamed to %1, and a new game starts.</source>
        <translation>A megőrzött játék sérült, nem folytatható. A fájl új neve: %1. Új játék kezdődik.</translation>
    </message>
    <message>
        <source>The saved game (%1) is damaged and cannot be resumed, and its file cannot be set aside: %2. A new game starts.</source>
        <translation>A megőrzött játék (%1) sérült, nem folytatható, és a fájlt nem lehet félretenni: %2. Új játék kezdődik.</translation>
    </message>
    <message>
        <source>The saved game comes from a newer version of Bimbula and cannot be resumed by this one. Its file was renamed to %1, and a new game starts.</source>
        <translation>A megőrzött játékot a Bimbula egy újabb változata mentette, ez a változat nem folytathatja. A fájl új neve: %1. Új játék kezdődik.</translation>
    </message>
    <message>
        <source>The saved game (%1) comes from a newer version of Bimbula and cannot be resumed by this one, and its file cannot be set aside: %2. A new game starts.</source>
        <translation>A megőrzött játékot (%1) a Bimbula egy újabb változata mentette, ez a változat nem folytathatja, és a fájlt nem lehet félretenni: %2. Új játék kezdődik.</translation>
    </message>
</context>
<context>
    <name>GiftChoiceDialog</name>
    <message>
        <source>Gifts...</source>
        <translation>Ajándékok...</translation>
    </message>
    <message>
        <source> Take your pick!  </source>
        <translation> Válassz kedvedre!  </translation>
    </message>
    <message>
        <source>Clear all holes</source>
        <translation>Minden lyuk eltüntetése</translation>
    </message>
    <message>
        <source>+3 percent of life</source>
        <translation>+3 életerő-százalék</translation>
    </message>
    <message>
        <source>+5 percent of life</source>
        <translation>+5 életerő-százalék</translation>
    </message>
    <message>
        <source>+10 holes</source>
        <translation>+10 lyuk</translation>
    </message>
    <message>
        <source>5000 points reward</source>
        <translation>5000 pont jutalom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HallOfFameWindow</name>
    <message>
        <source>Who lost their marbles best</source>
        <translation>Akik a legjobban begolyóztak</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>A játékos neve</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Lépés</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Lyukak</translation>
    </message>
    <message>
        <source>Gifts</source>
        <translation>Ajándék</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Legjobbak listája</translation>
    </message>
    <message>
        <source>&amp;On top</source>
        <translation>&amp;Mindig felül</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Bimbula help - Quick information for everyone</source>
        <translation>Bimbula súgó - Gyors információk mindegykinek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Súgó szövege</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Board</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Score against the record</source>
        <translation>Pontszám a rekordhoz képest</translation>
    </message>
    <message>
        <source>&amp;Best</source>
        <translation>&amp;Legjobbak</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Hang</translation>
    </message>
    <message>
        <source>New &amp;game</source>
        <translation>Új &amp;játék</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Colour to move</source>
        <translation>Soron lévő szín</translation>
    </message>
    <message>
        <source>Skip to the next colour</source>
        <translation>Következő színre lépés</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Life</source>
        <translation>Életerő</translation>
    </message>
    <message>
        <source>Free cells: 75</source>
        <translation>Elérhető mezők: 75 db.</translation>
    </message>
    <message>
        <source>Free cells</source>
        <translation>Elérhető mezők</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Állapotsor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Start a new &amp;game</source>
        <translation>Új &amp;játék kezdése</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Total play time: %1  ·  This game: %2  ·  Moves: %3  ·  Holes: %4/%5  ·  Game number: %6</source>
        <translation>Teljes játékidő: %1  ·  Aktuális játék ideje: %2  ·  Lépések: %3  ·  Lyukak: %4/%5  ·  Játék száma: %6</translation>
    </message>
    <message>
        <source>The highest in this game was %1%</source>
        <translation>Ebben a játékban %1% volt a legmagasabb</translation>
    </message>
    <message>
        <source>You hold the record!</source>
        <translation>Ön a rekorder!</translation>
    </message>
    <message>
        <source>Your score as a percentage of the record</source>
        <translation>Hány százaléka az Ön pontja a rekordpontnak</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Rekordpont: %1</translation>
    </message>
    <message numerus="yes">
        <source>To get onto the list
you need %n points.</source>
        <translation>
            <numerusform>Ahhoz, hogy felkerüljön a listára
%n pontot kell elérnie.</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1</source>
        <translation>+ %1</translation>
    </message>
    <message>
        <source>Free cells: %1</source>
        <translation>Elérhető mezők: %1 db.</translation>
    </message>
    <message>
        <source>Colour %1: %2</source>
        <translation>%1. szín: %2</translation>
    </message>
    <message>
        <source>Turn order</source>
        <translation>Színsorrend</translation>
    </message>
    <message>
        <source>Refresh colour order</source>
        <translation>Színskála frissítése</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Beállítások</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>Gratula</translation>
    </message>
    <message>
        <source>Enter your name! (Max. 25 characters)</source>
        <translation>Írja be a nevét! (Max. 25 karakter)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You have reached place %1 in the hall of fame!</source>
        <translation>Ön a legjobbak listájának %1. helyére került!</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>Out of life.</source>
        <translation>Elfogyott az életerő.</translation>
    </message>
    <message>
        <source>Selected: %1.</source>
        <translation>Kijelölve: %1.</translation>
    </message>
    <message>
        <source>No move; the selection is dropped.</source>
        <translation>Nincs lépés, a kijelölés megszűnt.</translation>
    </message>
    <message>
        <source>Skipped.</source>
        <translation>Kihagyva.</translation>
    </message>
    <message>
        <source>A gift has arrived: %1.</source>
        <translation>Ajándék érkezett: %1.</translation>
    </message>
    <message>
        <source>Jump: +%1 points.</source>
        <translation>Ugrás: +%1 pont.</translation>
    </message>
    <message>
        <source>Step: +%1 points.</source>
        <translation>Lépés: +%1 pont.</translation>
    </message>
    <message>
        <source>Gift: %1; every hole is gone.</source>
        <translation>Ajándék: %1; eltűnt minden lyuk.</translation>
    </message>
    <message>
        <source>Gift: %1; %2 more life.</source>
        <translation>Ajándék: %1; +%2 életerő.</translation>
    </message>
    <message numerus="yes">
        <source>Gift: %1; %n new holes.</source>
        <translation>
            <numerusform>Ajándék: %1; %n új lyuk.</numerusform>
        </translation>
    </message>
    <message>
        <source>Gift: %1; %2 more points.</source>
        <translation>Ajándék: %1; +%2 pont.</translation>
    </message>
    <message>
        <source>New game. Colour order: %1.</source>
        <translation>Új játék. Színsorrend: %1.</translation>
    </message>
    <message>
        <source>Life %1%.</source>
        <translation>Életerő: %1%.</translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation>Következik: %1.</translation>
    </message>
</context>
<context>
    <name>PrizeDialog</name>
    <message>
        <source>The prize</source>
        <translation>A nyeremény</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All holes cleared.</source>
        <translation>Minden lyuk eltüntetése.</translation>
    </message>
    <message>
        <source>+3 percent of life.</source>
        <translation>+3 életerő-százalék.</translation>
    </message>
    <message>
        <source>+5 percent of life.</source>
        <translation>+5 életerő-százalék.</translation>
    </message>
    <message>
        <source>+10 holes at random</source>
        <translation>+10 lyuk véletlenszerűen</translation>
    </message>
    <message>
        <source>5000 points as a reward.</source>
        <translation>5000 pont jutalom.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Általános beállítások</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Háttérkép</translation>
    </message>
    <message>
        <source>Hall of fame always on top</source>
        <translation>Legjobbak listája mindig felül</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Hangeffektusok</translation>
    </message>
    <message>
        <source>Blink a warning when life runs low</source>
        <translation>Villogva figyelmeztet, ha kevés az élet</translation>
    </message>
    <message>
        <source>Status bar at the bottom</source>
        <translation>Alsó státuszsor</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Play a sound at these events:</source>
        <translation>A program a következő eseményeknél adjon hangot:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Lépés</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Ugrás</translation>
    </message>
    <message>
        <source>Entering the hall of fame</source>
        <translation>Feljutás a legjobbak listájára</translation>
    </message>
    <message>
        <source>Skipping a colour</source>
        <translation>Lépés kihagyása</translation>
    </message>
    <message>
        <source>A gift arrives</source>
        <translation>Ajándék érkezése</translation>
    </message>
    <message>
        <source>Taking a good gift</source>
        <translation>Kedvező ajándék felvétele</translation>
    </message>
    <message>
        <source>Taking a bad gift</source>
        <translation>Kedvezőtlen ajándék felvétele</translation>
    </message>
    <message>
        <source>These settings can only
be changed while the
sound effects box is
ticked in the general
settings!</source>
        <translation>Ezek a beállítások csak akkor
módosíthatóak, ha az általános
beállításoknál a hangeffektusok
jelölőnégyzet be van jelölve!</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Ellentétes kijelölés</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Mindet kijelöli</translation>
    </message>
    <message>
        <source>Tick none</source>
        <translation>Egyik sem kell</translation>
    </message>
    <message>
        <source>Gifts</source>
        <translation>Ajándékok</translation>
    </message>
    <message>
        <source>How often gifts arrive</source>
        <translation>Ajándékok érkezésének gyakorisága</translation>
    </message>
    <message>
        <source>Often</source>
        <translation>Gyakran</translation>
    </message>
    <message>
        <source>Rarely</source>
        <translation>Ritkán</translation>
    </message>
    <message>
        <source>Never bring a gift of choice</source>
        <translation>Ne érkezzen soha kiválasztható ajándék</translation>
    </message>
    <message>
        <source>Never bring a crate</source>
        <translation>Ne érkezzen soha láda</translation>
    </message>
    <message>
        <source>Restores the defaults</source>
        <translation>Visszaállítja az alapértelmezést</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Alapértelmezés</translation>
    </message>
    <message>
        <source>Saves the settings</source>
        <translation>Elmenti a beállításokat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Listen: %1</source>
        <translation>Meghallgatás: %1</translation>
    </message>
    <message>
        <source>Left: %1, right: %2</source>
        <translation>Balra: %1, jobbra: %2</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>English version 3.2</source>
        <translation>3.2-es magyar változat</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISZTIKA</translation>
    </message>
    <message>
        <source>Your score:</source>
        <translation>Elért pontjai:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Lépések száma:</translation>
    </message>
    <message>
        <source>Holes:</source>
        <translation>Lyukak száma:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About game %1</source>
        <translation>A %1. játékról</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Játékidő:</translation>
    </message>
</context>
</TS>
