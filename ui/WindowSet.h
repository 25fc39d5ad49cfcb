#pragma once

#include <QString>
#include <functional>
#include <memory>

class SoundSink;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;

// The nine windows of a running game, created once in their fixed order: the main window
// first, the settings dialog last, whose creation applies the loaded settings to the others.
class WindowSet {
public:
    // created runs after the main window and after each of the next seven windows.
    WindowSet(SoundSink& sound, const QString& dataDir, const std::function<void()>& created = {});
    ~WindowSet();

    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm2> hall;
    std::unique_ptr<TForm3> about;
    std::unique_ptr<TForm4> name;
    std::unique_ptr<TForm6> statistics;
    std::unique_ptr<TForm7> help;
    std::unique_ptr<TForm8> choice;
    std::unique_ptr<TForm9> prize;
    std::unique_ptr<TForm10> options;
};
