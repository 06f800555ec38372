#pragma once
// Counts what happens to the files of one folder while an object lives
// (inotify): which file was replaced by a rename, created, or written in
// place. Tells a write that left a file byte-identical from no write at all.
#include <QString>

#include <map>

namespace xvktest {

class Ordnerbeobachter {
public:
    explicit Ordnerbeobachter(const QString& ordner);
    ~Ordnerbeobachter();
    Ordnerbeobachter(const Ordnerbeobachter&) = delete;
    Ordnerbeobachter& operator=(const Ordnerbeobachter&) = delete;

    bool gueltig() const { return fd_ >= 0; }
    // Counts since the object began, by file name (without folder).
    int ersetzt(const QString& name);     // renamed onto the name
    int angelegt(const QString& name);    // created under the name
    int geschrieben(const QString& name); // written in place

private:
    struct Zaehler {
        int ersetzt = 0;
        int angelegt = 0;
        int geschrieben = 0;
    };
    const Zaehler& zaehler(const QString& name);

    int fd_ = -1;
    std::map<QString, Zaehler> zaehler_;
};

} // namespace xvktest
