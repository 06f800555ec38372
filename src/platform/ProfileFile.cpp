#include "platform/ProfileFile.h"

#include "platform/Folders.h"
#include "platform/TextCodec.h"

#include <QFileInfo>
#include <optional>

namespace platform {

namespace {

enum class LineKind { Blank, Comment, Section, Entry };

struct Line {
    LineKind kind = LineKind::Blank;
    QString name;  // section name or key, trimmed
    QString value; // entry value, trimmed
};

Line classify(const QString& raw) {
    Line l;
    const QString t = raw.trimmed();
    if (t.isEmpty()) return l;
    if (t.startsWith(QLatin1Char(';'))) {
        l.kind = LineKind::Comment;
    } else if (t.startsWith(QLatin1Char('['))) {
        l.kind = LineKind::Section;
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        l.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    } else {
        // A line without "=" is a key without a value.
        l.kind = LineKind::Entry;
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        l.name = (eq < 0 ? t : t.left(eq)).trimmed();
        l.value = eq < 0 ? QString() : t.mid(eq + 1).trimmed();
    }
    return l;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The lines of a settings file: its text split into lines, each classified.
struct Profile {
    QStringList raw;
    std::vector<Line> lines;

    void load(const QString& text) {
        raw = splitLines(text);
        lines.clear();
        for (const QString& r : raw)
            lines.push_back(classify(r));
    }
    // Index of the section's header, -1 when missing.
    qsizetype findSection(const QString& section) const {
        for (qsizetype i = 0; i < qsizetype(lines.size()); ++i)
            if (lines[i].kind == LineKind::Section && sameName(lines[i].name, section)) return i;
        return -1;
    }
    // One past the section's last line.
    qsizetype sectionEnd(qsizetype header) const {
        qsizetype i = header + 1;
        while (i < qsizetype(lines.size()) && lines[i].kind != LineKind::Section)
            ++i;
        return i;
    }
    qsizetype findKey(qsizetype header, const QString& key) const {
        const qsizetype end = sectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i)
            if (lines[i].kind == LineKind::Entry && sameName(lines[i].name, key)) return i;
        return -1;
    }
    void insert(qsizetype at, const QString& text) {
        raw.insert(at, text);
        lines.insert(lines.begin() + at, classify(text));
    }
    void remove(qsizetype from, qsizetype to) {
        raw.remove(from, to - from);
        lines.erase(lines.begin() + from, lines.begin() + to);
    }
};

// Reads the file for a change; a missing file is an empty one. False when it
// exists and cannot be read.
bool loadForChange(const QString& file, Profile& p) {
    if (!QFileInfo::exists(fileSystemPath(file))) return true;
    const auto text = readTextFile(file);
    if (!text) return false;
    p.load(*text);
    return true;
}

QString cut(const QString& s, int bufferLength) {
    if (bufferLength <= 0) return {};
    return s.left(bufferLength - 1);
}

QString withoutTrailingBlanks(QString s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    s.truncate(n);
    return s;
}

// The trimmed value of the key; empty optional when file, section or key is missing.
std::optional<QString> findValue(const QString& file, const QString& section, const QString& key) {
    const auto text = readTextFile(file);
    if (!text) return std::nullopt;
    Profile p;
    p.load(*text);
    const qsizetype header = p.findSection(section);
    if (header < 0) return std::nullopt;
    const qsizetype at = p.findKey(header, key);
    if (at < 0) return std::nullopt;
    return p.lines[at].value;
}

} // namespace

QString readProfileString(const QString& file, const QString& section, const QString& key, const QString& def,
                          int bufferLength) {
    const auto found = findValue(file, section, key);
    if (!found) return cut(withoutTrailingBlanks(def), bufferLength);
    QString v = *found;
    if (v.size() >= 2 && (v[0] == QLatin1Char('"') || v[0] == QLatin1Char('\'')) && v.back() == v[0])
        v = v.mid(1, v.size() - 2);
    return cut(v, bufferLength);
}

bool profileKeyExists(const QString& file, const QString& section, const QString& key) {
    return findValue(file, section, key).has_value();
}

bool writeProfileString(const QString& file, const QString& section, const QString& key,
                        const QString& value) {
    Profile p;
    if (!loadForChange(file, p)) return false;
    const qsizetype header = p.findSection(section);
    if (header < 0) {
        p.insert(p.raw.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        p.insert(p.raw.size(), key + QLatin1Char('=') + value);
    } else if (const qsizetype at = p.findKey(header, key); at >= 0) {
        // The key keeps the spelling it has in the file.
        p.raw[at] = p.lines[at].name + QLatin1Char('=') + value;
        p.lines[at].value = value.trimmed();
    } else {
        // After the section's last entry or comment, before blank lines that
        // separate it from the next section.
        qsizetype after = p.sectionEnd(header);
        while (after > header + 1 && p.lines[after - 1].kind == LineKind::Blank)
            --after;
        p.insert(after, key + QLatin1Char('=') + value);
    }
    return writeLines(file, p.raw);
}

bool deleteProfileKey(const QString& file, const QString& section, const QString& key) {
    Profile p;
    if (!loadForChange(file, p)) return false;
    const qsizetype header = p.findSection(section);
    if (header < 0) return true;
    const qsizetype at = p.findKey(header, key);
    if (at < 0) return true;
    p.remove(at, at + 1);
    return writeLines(file, p.raw);
}

bool deleteProfileSection(const QString& file, const QString& section) {
    Profile p;
    if (!loadForChange(file, p)) return false;
    const qsizetype header = p.findSection(section);
    if (header < 0) return true;
    p.remove(header, p.sectionEnd(header));
    return writeLines(file, p.raw);
}

} // namespace platform
